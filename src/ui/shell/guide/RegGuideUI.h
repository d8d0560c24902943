#pragma once

#include "platform/FieldList.h"
#include "ui/shell/guide/GuideComponent.h"

namespace Pellagon {

// Registers its guide component with the guide manager whenever its object wakes.
class RegGuideUI : public Platform::Component {
public:
    GuideComponent* guideBase = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
};

}  // namespace Pellagon
