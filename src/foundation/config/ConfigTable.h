#pragma once

#include "foundation/config/CSVService.h"
#include "foundation/config/ConfColumns.h"
#include "foundation/config/ConfRow.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/IConfigTable.h"
#include "foundation/core/BaseDebug.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Pellagon {

// The rows of one configuration table in file order (repeated ids included) and its index by Id.
// A table is filled once by LoadData; afterwards only the few queries that shuffle their table's
// row list in place change it. A failure to load is logged and leaves the table empty.
template <ConfRecord T>
class ConfigTable : public IConfigTable {
public:
    using Row = ConfRow<T>;

    // Loads the resource at tablePath (errors are logged, the list stays as it was), then indexes.
    void LoadData(const std::string& tablePath) override {
        tableNameOrPath = tablePath;
        try {
            _list = ReadRows(tablePath);
            _fileOrder = _list;
        } catch (const std::exception& error) {
            BaseDebug::LogError(fmt::format(ConfigTexts::LogTableLoadFailed, tablePath, error.what()));
        }
        ProcessData();
    }

    // Indexes the rows by Id; of two rows with one id the first keeps it, the other is logged.
    void ProcessData() {
        _idDic.clear();
        for (const Row& row : _list) {
            if (!_idDic.emplace(row->Id, row).second)
                BaseDebug::LogError(fmt::format(ConfigTexts::LogTableDuplicateId, tableNameOrPath, row->Id));
        }
    }

    void ClearData() {
        _list.clear();
        _fileOrder.clear();
        _idDic.clear();
        _compositeIdDic.clear();
    }

    // The table's own row list (not a copy).
    std::vector<Row>& GetList() { return _list; }
    const std::vector<Row>& GetList() const { return _list; }

    // The row with that Id, or nullptr.
    Row GetByID(int id) const {
        auto found = _idDic.find(id);
        return found == _idDic.end() ? nullptr : found->second;
    }

    // The row whose composite key is these values; no record type declares one, so nullptr.
    template <class... Values>
    Row GetByIDS(const Values&... ids) const {
        std::string key;
        ((key += (key.empty() ? "" : std::string(ConfigTexts::CompositeKeySeparator)) + fmt::format("{}", ids)), ...);
        auto found = _compositeIdDic.find(key);
        return found == _compositeIdDic.end() ? nullptr : found->second;
    }

    const std::string& TableNameOrPath() const override { return tableNameOrPath; }
    std::size_t RowCount() const override { return _list.size(); }
    void RestoreFileOrder() override { _list = _fileOrder; }

private:
    static std::vector<Row> ReadRows(const std::string& tablePath) {
        std::optional<std::string> text = CSVService::Load(tablePath);
        if (!text)
            throw std::runtime_error("the resource does not exist");
        std::vector<Row> rows;
        for (T& record : CSVService::LoadObjects<T>(*text, tablePath))
            rows.push_back(std::make_shared<const T>(std::move(record)));
        return rows;
    }

    std::string tableNameOrPath;
    std::vector<Row> _list;
    std::vector<Row> _fileOrder;  // as loaded, for RestoreFileOrder
    std::unordered_map<int, Row> _idDic;
    std::unordered_map<std::string, Row> _compositeIdDic;
};

}  // namespace Pellagon
