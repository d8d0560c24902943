#pragma once

#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/ConfigManger.h"
#include "platform/AppPaths.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Pellagon::Testing {

// Points the resources at a folder and starts from an empty registry with no role loaded; drops
// both again afterwards.
class FreshRegistry {
public:
    explicit FreshRegistry(const std::filesystem::path& resources) : role(FoundationPorts::LoadedRole) {
        std::filesystem::create_directories(resources / "config");
        Platform::AppPaths::SetResourcesDir(resources);
        ConfigManger::Destroy();
    }
    ~FreshRegistry() {
        ConfigManger::Destroy();
        Platform::AppPaths::SetResourcesDir(std::nullopt);
    }

    // No role is loaded until a test sets a club.
    ScopedFill<FakeLoadedRole> role;

    FreshRegistry(const FreshRegistry&) = delete;
    FreshRegistry& operator=(const FreshRegistry&) = delete;
};

// Small configuration tables written by a test: each Add writes one CSV into a fresh resources
// folder and registers its table.
class QueryTablesTest : public ::testing::Test {
protected:
    template <ConfRecord T>
    void Add(std::string_view csv) {
        std::ofstream(folder.Path() / "config" / (std::string(ConfTableName<T>()) + ".csv")) << csv;
        ConfigManger::Instance().LoadTable<T>(ConfTableName<T>());
    }

    // Loads a role whose club is clubId.
    void LoadRole(int clubId) { registry.role->clubId = clubId; }

    template <ConfRecord T>
    std::vector<int> Ids(const std::vector<ConfRow<T>>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->Id);
        return ids;
    }

    // The table's current row order.
    template <ConfRecord T>
    std::vector<int> TableOrder() {
        return Ids<T>(manager.GetTable<T>()->GetList());
    }

    TempDir folder;
    FreshRegistry registry{folder.Path()};
    ConfigLogCapture log;
    ConfigManger& manager = ConfigManger::Instance();
};

}  // namespace Pellagon::Testing
