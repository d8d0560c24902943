#pragma once

namespace Pellagon {

// The base of every row record of a scrolling list.
struct MyListViewItemDataBase {
    virtual ~MyListViewItemDataBase() = default;
};

}  // namespace Pellagon
