#pragma once

#include "platform/tween/Tweener.h"
#include "platform/ui/ListView.h"

namespace Pellagon {

// Scrolling a virtualised list by its normalised position: 1 its start, 0 its end.
class ListViewAnim {
public:
    static void MoveToStart(Platform::UI::ListView& listView);
    static void MoveToEnd(Platform::UI::ListView& listView);
    // To the end position kept within 0..1; registered under the list.
    static Platform::Tweener DOScroll(Platform::UI::ListView& listView, float endNormalizedPosition, float duration);
    static Platform::Tweener DOScrollToStart(Platform::UI::ListView& listView, float duration) {
        return DOScroll(listView, 1, duration);
    }
    static Platform::Tweener DOScrollToEnd(Platform::UI::ListView& listView, float duration) {
        return DOScroll(listView, 0, duration);
    }
};

}  // namespace Pellagon
