#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/ConfigMangerAbilities.h"
#include "foundation/config/ConfigMangerCalendar.h"
#include "foundation/config/ConfigMangerCareer.h"
#include "foundation/config/ConfigMangerClubs.h"
#include "foundation/config/ConfigMangerEconomy.h"
#include "foundation/config/ConfigMangerMessages.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/IConfigTable.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/Utility.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Pellagon {

// The one way into the configuration tables: ConfigManger::Instance().GetTable<ConfTeam>() gives
// the loaded ConfTeam table (nullptr before it is loaded). One table per record type, registered
// by LoadTable during the start-up load (AutoLoadConf) and never reloaded.
//
// The typed queries come in families by area, each declared in its own header and defined in its
// own unit (ConfigMangerClubs, ...Calendar, ...Abilities, ...Career, ...Economy, ...Messages).
// ConfigManger inherits them, so every query is called on it; the family headers name their
// records without including them. The queries share these rules:
// - a query of a table that was never registered is a programming error: std::logic_error;
// - by id: the row of that id, or nullptr; a first-row query: the first row in the table's current
//   order, or nullptr; a query for several rows: a new list in table order, empty when none match;
// - a whole table: the table's own row list, which callers only read; a cached list is handed out
//   itself, the same object on every call, and only read;
// - a text cell compared with an enum value is compared with the member's exact name; a text cell
//   read as an enum value must be a member's exact name or a decimal number, or the read throws.
// Five tables have their row list shuffled in place by a query that picks at random (coaches,
// contracts, draft candidates, daily-shop offers, bats against pitches; the Hall of Fame shuffles
// its figures through ShuffleRows), so their order changes at run time. The main thread and the
// round's worker thread both query: the lazy caches and the shuffles are locked. A lazy cache is
// filled by the first query that needs an entry and never emptied, as the configuration does not
// change after loading; its map nodes stay put, so the cached lists handed out stay valid.
class ConfigManger : public Singleton<ConfigManger>,
                     public ConfigMangerClubs,
                     public ConfigMangerCalendar,
                     public ConfigMangerAbilities,
                     public ConfigMangerCareer,
                     public ConfigMangerEconomy,
                     public ConfigMangerMessages {
public:
    using Registry = OrderedMap<std::type_index, std::unique_ptr<IConfigTable>>;
    template <class T>
    using Rows = ConfRows<T>;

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

    // Every table's rows back in the order they were loaded in, undoing the shuffles: for a tool
    // that replays from one start what the shuffling queries changed.
    void RestoreFileOrder() {
        std::lock_guard lock(_rowOrderLock);
        for (const auto& [type, table] : _tableTypeDic)
            table->RestoreFileOrder();
    }

    // Shuffles T's own row list in place (Utility::Shuffle; every later reader sees the new order)
    // and returns the new order, locked against the other thread's shuffles and scans.
    template <ConfRecord T>
    Rows<T> ShuffleRows() {
        std::lock_guard lock(_rowOrderLock);
        Rows<T>& rows = Table<T>().GetList();
        Utility::Shuffle(rows);
        return rows;
    }

private:
    friend class Singleton<ConfigManger>;
    // The families' queries are written with the helpers below.
    friend class ConfigMangerClubs;
    friend class ConfigMangerCalendar;
    friend class ConfigMangerAbilities;
    friend class ConfigMangerCareer;
    friend class ConfigMangerEconomy;
    friend class ConfigMangerMessages;
    ConfigManger() = default;

    // T's table; a table that was never registered is a programming error.
    template <ConfRecord T>
    ConfigTable<T>& Table() const {
        if (ConfigTable<T>* table = GetTable<T>())
            return *table;
        throw std::logic_error(fmt::format(ConfigTexts::QueryTableNotLoaded, ConfTableName<T>()));
    }

    template <ConfRecord T>
    ConfRow<T> ById(int id) const {
        return Table<T>().GetByID(id);
    }

    template <ConfRecord T>
    const Rows<T>& WholeTable() const {
        return Table<T>().GetList();
    }

    template <ConfRecord T, class Filter>
    ConfRow<T> FirstWhere(Filter&& filter) const {
        for (const ConfRow<T>& row : Table<T>().GetList())
            if (filter(*row))
                return row;
        return nullptr;
    }

    template <ConfRecord T, class Filter>
    Rows<T> RowsWhere(Filter&& filter) const {
        Rows<T> rows;
        for (const ConfRow<T>& row : Table<T>().GetList())
            if (filter(*row))
                rows.push_back(row);
        return rows;
    }

    // A first-row query over a table that a query shuffles: locked against the shuffles.
    template <ConfRecord T, class Filter>
    ConfRow<T> FirstWhereLocked(Filter&& filter) const {
        std::lock_guard lock(_rowOrderLock);
        return FirstWhere<T>(std::forward<Filter>(filter));
    }

    Registry _tableTypeDic;

    // Held by every shuffle and every scan of a shuffled table.
    mutable std::mutex _rowOrderLock;
};

}  // namespace Pellagon
