#pragma once

#include "platform/Scene.h"

namespace Pellagon {

// The row component of a scrolling list: it shows the record handed to it for an item index.
template <class T>
class MyListViewItemBase : public Platform::Component {
public:
    virtual void SetData(int index, const T& data) = 0;
};

}  // namespace Pellagon
