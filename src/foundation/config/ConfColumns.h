#pragma once

#include "foundation/config/CSVService.h"
#include "foundation/config/ConfigBase.h"
#include "foundation/config/MacroForEach.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Pellagon {

// One column of a record type: its CSV name and how a cell's text is stored in the record.
template <class T>
struct ConfColumn {
    std::string name;
    void (*set)(T& record, std::string_view cell);
};

// A record type's columns in declaration order. The CSV reader binds header names to them (without
// regard to case), and the data validator and debug tools walk the same list.
template <class T>
const std::vector<ConfColumn<T>>& ConfColumns() {
    return ConfColumnsOf(static_cast<const T*>(nullptr));
}

// The record type's table name: its resource is ConfigTexts::TableFolder + name.
template <class T>
constexpr std::string_view ConfTableName() {
    return ConfTableNameOf(static_cast<const T*>(nullptr));
}

// A configuration record: derived from ConfigBase, keyed by its integer Id, columns declared once.
template <class T>
concept ConfRecord = std::derived_from<T, ConfigBase> && std::default_initializable<T> &&
                     requires(const T& record) {
                         { record.Id } -> std::convertible_to<int>;
                         ConfColumnsOf(static_cast<const T*>(nullptr));
                     };

namespace ConfColumnDetail {

// The column a member stands for: "_startDlg" (the key behind a localised column) is "StartDlg".
std::string ColumnName(std::string_view member);

template <class M>
struct Optional : std::false_type {};
template <class V>
struct Optional<std::optional<V>> : std::true_type {};

template <class M>
M CellValue(std::string_view cell) {
    if constexpr (std::same_as<M, std::string>)
        return std::string(cell);
    else if constexpr (Optional<M>::value)
        return CSVService::ParseString<typename M::value_type>(cell);
    else
        return CSVService::ParseString<M>(cell).value_or(M{});
}

template <class T, auto Field>
void Set(T& record, std::string_view cell) {
    using Member = std::remove_cvref_t<decltype(record.*Field)>;
    record.*Field = CellValue<Member>(cell);
}

}  // namespace ConfColumnDetail

// Declares a record type's columns once, by member, in declaration order:
//   CONF_COLUMNS(ConfCountry, Id, Code, _name, Region, Createsort, TeamCode)
// Text members take the cell as it stands; every other member goes through CSVService::ParseString.
#define CONF_COLUMNS(Type, ...)                                                                   \
    inline const std::vector<::Pellagon::ConfColumn<Type>>& ConfColumnsOf(const Type*) {          \
        static const std::vector<::Pellagon::ConfColumn<Type>> columns{                           \
            PELLAGON_FOR_EACH(PELLAGON_CONF_COLUMN, Type, __VA_ARGS__)};                          \
        return columns;                                                                           \
    }                                                                                             \
    inline constexpr std::string_view ConfTableNameOf(const Type*) { return #Type; }

#define PELLAGON_CONF_COLUMN(Type, member) \
    {::Pellagon::ConfColumnDetail::ColumnName(#member), &::Pellagon::ConfColumnDetail::Set<Type, &Type::member>},

}  // namespace Pellagon
