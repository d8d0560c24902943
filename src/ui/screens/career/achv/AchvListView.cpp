/*
 * Keeps the achievement tree and the flat list of rows now visible, and folds groups by changing
 * both that list and the list view. SetData builds or resets the tree, and TryChangeCount then
 * shows the group headers alone. A tap on a header reaches OnDirectoryFoldOutClicked, which
 * changes the rows at once or starts GradualAddOrRemove. While that routine runs,
 * BusyWithAnimation makes the other operations on the visible rows return early, as the routine
 * relies on its positions staying valid.
 */
#include "ui/screens/career/achv/AchvListView.h"

#include "foundation/config/ConfigManger.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

#include <algorithm>

namespace Pellagon {

using Node = std::shared_ptr<AchvItemData>;

// The list reads item right after Init, and it stays null if the template's root has no AchvItem.
void AchvItemViewsHolder::CollectViews() {
    item = root->GetComponent<AchvItem>();
    PanelRT = item != nullptr ? item->rootRT : nullptr;
}

void AchvListView::DeclareFields(Platform::FieldList& fields) { ListView::DeclareFields(fields); }

void AchvListView::Start() {
    ListView::Start();
    SetData();
}

void AchvListView::SetData() {
    const auto summary = FastLink::RoleMiniData();
    const int duty = summary ? summary->duty : 0;
    // The empty test covers the first call, when the duty may equal the initial builtDuty_ of 0
    // and would not force a build by itself.
    if (achvItemDatas.empty() || duty != builtDuty_) {
        achvItemDatas.clear();
        builtDuty_ = duty;
        BuildTree();
    } else {
        for (const Node& group : achvItemDatas) {
            group->expanded = false;
            for (const Node& child : group->children)
                child->expanded = false;
        }
    }
    // Before the list is initialized, just the tree is prepared; Start calls SetData again once
    // ListView::Start has run.
    if (IsInitialized())
        TryChangeCount();
}

// Groups appear in the order of their first achievement, and their entries need not be adjacent in
// the config: group ids 2, 5, 2 give header 2 with two entries, then header 5 with one.
void AchvListView::BuildTree() {
    for (const auto& achv : ConfigManger::Instance().GetAllConfAchv(builtDuty_)) {
        auto group = std::find_if(achvItemDatas.begin(), achvItemDatas.end(),
                                  [&](const Node& node) { return node->groupId == achv->GroupId; });
        if (group == achvItemDatas.end()) {
            auto node = std::make_shared<AchvItemData>();
            node->groupId = achv->GroupId;
            node->depth = 1;
            achvItemDatas.push_back(std::move(node));
            // push_back may have moved the storage, so the iterator is taken anew.
            group = achvItemDatas.end() - 1;
        }
        auto entry = std::make_shared<AchvItemData>();
        entry->groupId = achv->GroupId;
        entry->confAchv = *achv;
        entry->depth = 2;
        (*group)->children.push_back(std::move(entry));
    }
}

void AchvListView::TryChangeCount() {
    if (BusyWithAnimation)
        return;
    params.hierarchyRootNode = std::make_shared<AchvItemData>();
    params.hierarchyRootNode->children = achvItemDatas;
    // Just the headers are visible at first, which matches the expanded flags that SetData has
    // left false.
    params.flattenedVisibleHierarchy = achvItemDatas;
    ResetItems(static_cast<int>(params.flattenedVisibleHierarchy.size()));
}

std::unique_ptr<Platform::UI::ViewsHolder> AchvListView::CreateViewsHolder(int index) {
    if (rowTemplate == nullptr)
        return nullptr;
    auto holder = std::make_unique<AchvItemViewsHolder>();
    holder->Init(*rowTemplate, Content().Object(), index);
    AchvItemViewsHolder* kept = holder.get();
    // The handler reads itemIndex at the time of the tap, since a holder can be bound to another
    // row later; capturing index would tie it to the first one.
    if (kept->item != nullptr)
        kept->item->titleItem->onClick.Add([this, kept] { OnDirectoryFoldOutClicked(kept->itemIndex); });
    return holder;
}

void AchvListView::UpdateViewsHolder(Platform::UI::ViewsHolder& holder) {
    auto& row = static_cast<AchvItemViewsHolder&>(holder);
    const auto& rows = params.flattenedVisibleHierarchy;
    if (row.item != nullptr && holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(rows.size()))
        row.item->SetData(rows[static_cast<std::size_t>(holder.itemIndex)]);
}

void AchvListView::OnDirectoryFoldOutClicked(int index) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    auto& rows = params.flattenedVisibleHierarchy;
    if (BusyWithAnimation || index < 0 || index >= static_cast<int>(rows.size()))
        return;
    // A copy of the pointer, not a reference into rows, because the inserts and erases below shift
    // or move the elements.
    const Node node = rows[static_cast<std::size_t>(index)];
    node->expanded = !node->expanded;
    if (!node->expanded) {
        int count = 0;
        // The group's rows are those that follow it with a greater depth. For depths 1, 2, 2, 1
        // and index 0 the count is 2, and the next header stops the loop.
        for (std::size_t i = static_cast<std::size_t>(index) + 1; i < rows.size() && rows[i]->depth > node->depth; ++i) {
            rows[i]->expanded = false;
            ++count;
        }
        if (count > 0 && params.animatedFoldOut) {
            StartRoutine(GradualAddOrRemove(index + 1, count, {}));
        } else if (count > 0) {
            // rows changes before the list is told, because UpdateViewsHolder looks up its data
            // there by index.
            rows.erase(rows.begin() + index + 1, rows.begin() + index + 1 + count);
            RemoveItems(index + 1, count);
        }
    } else if (node->IsDirectory()) {
        if (params.animatedFoldOut) {
            StartRoutine(GradualAddOrRemove(index + 1, static_cast<int>(node->children.size()), node->children));
        } else {
            rows.insert(rows.begin() + index + 1, node->children.begin(), node->children.end());
            InsertItems(index + 1, static_cast<int>(node->children.size()));
        }
    }
    // Redraws the header so that its arrow turns; a header scrolled out of view may have no
    // holder.
    if (auto* holder = static_cast<AchvItemViewsHolder*>(VisibleHolder(index)); holder != nullptr && holder->item)
        holder->item->SetData(node);
}

// Rows come in top-down and leave bottom-up, a chunk per step, so a long group unrolls smoothly.
Platform::Routine AchvListView::GradualAddOrRemove(int index, int count, std::vector<Node> children) {
    // An empty children means removal. count must be at least 1, since ChunkSize divides by it.
    // children is taken by value so that it lives in the routine's frame after the caller has
    // returned.
    BusyWithAnimation = true;
    auto& rows = params.flattenedVisibleHierarchy;
    const int chunk = ChunkSize(count);
    const bool adding = !children.empty();
    int done = 0;
    int at = adding ? index : index + count - 1;
    while (done < count) {
        // The last chunk may be shorter: 15 rows give a chunk of 15 / 7 = 2, so seven steps move
        // two rows and an eighth moves one.
        const int length = std::min(chunk, count - done);
        if (adding) {
            rows.insert(rows.begin() + at, children.begin() + done, children.begin() + done + length);
            InsertItems(at, length);
            at += length;
        } else {
            // at is the lowest row still to be handled from below. Removing 15 rows from index 1
            // starts with at 15, takes rows 14 and 15, and goes on at 13, so the rows above keep
            // their indexes.
            const int lowest = at - length + 1;
            rows.erase(rows.begin() + lowest, rows.begin() + lowest + length);
            RemoveItems(lowest, length);
            at = lowest - 1;
        }
        done += length;
        co_await Platform::WaitSeconds{StepSeconds};
    }
    BusyWithAnimation = false;
}

void AchvListView::CollapseAll() {
    if (BusyWithAnimation)
        return;
    auto& rows = params.flattenedVisibleHierarchy;
    for (const Node& node : rows)
        node->expanded = false;
    // Headers have depth 1 and achievements depth 2, so this leaves the headers in their order.
    std::erase_if(rows, [](const Node& node) { return node->depth >= 2; });
    ResetItems(static_cast<int>(rows.size()));
}

void AchvListView::ExpandAll() {
    // The root exists once TryChangeCount has run; before that there is nothing to expand.
    if (BusyWithAnimation || !params.hierarchyRootNode)
        return;
    params.flattenedVisibleHierarchy = params.hierarchyRootNode->GetFlattenedHierarchyAndExpandAll();
    ResetItems(static_cast<int>(params.flattenedVisibleHierarchy.size()));
}

}  // namespace Pellagon
