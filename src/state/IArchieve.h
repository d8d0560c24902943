#pragma once

namespace Pellagon::Data {

// The saved-record interface of the career record and the role summary.
class IArchieve {
public:
    virtual ~IArchieve() = default;
    virtual void PrintMe() const {}
};

}  // namespace Pellagon::Data
