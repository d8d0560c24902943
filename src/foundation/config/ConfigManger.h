#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/IConfigTable.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Pellagon {

// The one way into the configuration tables: ConfigManger::Instance().GetTable<ConfTeam>() gives
// the loaded ConfTeam table (nullptr before it is loaded). One table per record type, registered
// by LoadTable during the start-up load (AutoLoadConf) and never reloaded. The typed queries over
// the tables are declared here beside the registry and defined in files of their own.
class ConfigManger : public Singleton<ConfigManger> {
public:
    using Registry = OrderedMap<std::type_index, std::unique_ptr<IConfigTable>>;

    // Builds and loads T's table from ConfigTexts::TableFolder + tableName and registers it; when T
    // is registered already, the new table is dropped and the registered one stays.
    template <ConfRecord T>
    void LoadTable(std::string_view tableName) {
        auto table = std::make_unique<ConfigTable<T>>();
        table->LoadData(std::string(ConfigTexts::TableFolder) + std::string(tableName));
        if (!_tableTypeDic.contains(typeid(T)))
            _tableTypeDic[typeid(T)] = std::move(table);
    }

    // T's registered table, or nullptr.
    template <ConfRecord T>
    ConfigTable<T>* GetTable() const {
        const std::unique_ptr<IConfigTable>* table = _tableTypeDic.Find(typeid(T));
        return table ? static_cast<ConfigTable<T>*>(table->get()) : nullptr;
    }

    // Every registered table, in the order of registration.
    const Registry& Tables() const { return _tableTypeDic; }

private:
    friend class Singleton<ConfigManger>;
    ConfigManger() = default;

    Registry _tableTypeDic;
};

}  // namespace Pellagon
