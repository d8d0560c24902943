#pragma once

#include "platform/effects/SkeletonFigure.h"

namespace Pellagon {

// The figures of the event shows: the cheering figure idles, or cheers once and idles again; the
// fight figure shows for one clip and then goes away in its setup pose.
class EventFigures {
public:
    static void Idle(Platform::SkeletonFigure& figure);
    static void CheerThenIdle(Platform::SkeletonFigure& figure);
    static void FightOnce(Platform::SkeletonFigure& figure);
};

}  // namespace Pellagon
