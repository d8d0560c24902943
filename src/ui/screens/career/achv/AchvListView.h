#pragma once

#include "platform/Routine.h"
#include "platform/ui/ListView.h"
#include "ui/screens/career/achv/AchvItem.h"
#include "ui/screens/career/achv/AchvItemData.h"

#include <memory>
#include <vector>

namespace Pellagon {

struct AchvItemParams {
    bool animatedFoldOut = true;
    std::shared_ptr<AchvItemData> hierarchyRootNode;
    std::vector<std::shared_ptr<AchvItemData>> flattenedVisibleHierarchy;  // row i of the list
};

class AchvItemViewsHolder : public Platform::UI::ViewsHolder {
public:
    AchvItem* item = nullptr;
    Platform::UI::RectTransform* PanelRT = nullptr;

    void CollectViews() override;
};

// The foldable two-level list of the role's achievements: one header per group, its achievements
// beneath. Folding tells the list which rows came or went, a few at a time, instead of refilling it.
class AchvListView : public Platform::UI::ListView {
public:
    static constexpr int MaxSteps = 7;
    static constexpr float StepSeconds = 0.01f;

    AchvItemParams params;
    std::vector<std::shared_ptr<AchvItemData>> achvItemDatas;
    bool BusyWithAnimation = false;

    static void DeclareFields(Platform::FieldList& fields);
    // Rows per step of a gradual fold of count rows.
    static int ChunkSize(int count) { return count / std::min(count, MaxSteps); }

    // Builds the tree once for the loaded role's duty (again for a role of another duty), then
    // shows every group collapsed.
    void SetData();
    void OnDirectoryFoldOutClicked(int index);
    void CollapseAll();
    void ExpandAll();

    void Start() override;

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override;
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override;

private:
    void BuildTree();
    void TryChangeCount();
    Platform::Routine GradualAddOrRemove(int index, int count, std::vector<std::shared_ptr<AchvItemData>> children);

    int builtDuty_ = 0;
};

}  // namespace Pellagon
