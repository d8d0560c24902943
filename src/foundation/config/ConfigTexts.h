#pragma once

#include <string_view>

#include "foundation/config/enums/Position.h"

// Fixed texts of the configuration: the resource folder, the CSV dialect's markers, the cell-list
// separators and every log text of the reader, the tables and the encoded numbers.
namespace Pellagon::ConfigTexts {

// Where the tables live: "config/ConfTeam" is resources/config/ConfTeam.csv.
inline constexpr std::string_view TableFolder = "config/";
// A header cell starting with this marks a comment column, which is never read.
inline constexpr std::string_view ColumnCommentMarker = "#";
// Separator of the parts of a list or range cell.
inline constexpr char CellListSeparator = '|';
// Separator of the parts of a composite key.
inline constexpr std::string_view CompositeKeySeparator = "_";

// The app's settings file (resources/settings.json) and its members.
inline constexpr std::string_view SettingsResource = "settings";
inline constexpr std::string_view EncodedNumberKeyMember = "encodedNumberKey";

// Row-oriented reading: by-name getString turns these two escapes into a line break; getBool reads
// this marker as false; array getters by name split at this separator; an unknown column reads as
// the default text.
inline constexpr std::string_view RowEscapedLineBreak = "\\n";
inline constexpr std::string_view RowMarkupLineBreak = "<br>";
inline constexpr std::string_view RowLineBreak = "\n";
inline constexpr std::string_view RowFalseMarker = "0";
inline constexpr std::string_view RowArraySeparator = "|";
inline constexpr std::string_view RowUnknownColumnText = "";
// The UTF-8 byte-order mark some editors put before a table's first line.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Log texts (fmt formats).
inline constexpr std::string_view LogBlankResourcePath = "CSV: a resource was asked for with a blank path";
inline constexpr std::string_view LogMissingResource = "CSV: no such resource: {}";
inline constexpr std::string_view LogUnclosedQuote = "CSV: line ends inside quotes: {}";
inline constexpr std::string_view LogUnclosedQuoteRow = "CSV: a row ends inside quotes";
inline constexpr std::string_view LogShortLine = "CSV {} line {}: column '{}' is missing from the line: {}";
inline constexpr std::string_view LogBindFailed = "CSV {} line {}: column '{}' cannot be set from the line: {} ({})";
inline constexpr std::string_view LogCellFailed = "CSV {} line {}, column '{}': {}; cell '{}'";
inline constexpr std::string_view LogNoHeader = "the text has no header line";
inline constexpr std::string_view LogByteOrderMark = "CSV {}: a byte-order mark starts the table; it was removed";
inline constexpr std::string_view LogFetchMissing = "{}: no such table";
// The start-up load's count (ConfLoadReport).
inline constexpr std::string_view ReadyTablesWithRows = "{} of {} tables loaded rows";
inline constexpr std::string_view ReadyTablesWithoutRows = "; without rows: {}";
inline constexpr std::string_view TableNameSeparator = ", ";
inline constexpr std::string_view LogRowUnknownColumn = "CSV row: no column named '{}'";

inline constexpr std::string_view LogTableLoadFailed = "Config table {}: cannot be loaded: {}";
inline constexpr std::string_view LogTableDuplicateId = "Config table {}: id {} is repeated; the first row keeps it";
inline constexpr std::string_view LogTableLoading = "Config: loading {}";

inline constexpr std::string_view LogSettingsMissing = "Settings: resources/settings.json is missing or not a JSON object";
inline constexpr std::string_view LogSettingsNoKey = "Settings: member '{}' is missing or not an integer";
inline constexpr std::string_view LogSettingsNoText = "Settings: member '{}' is missing or not a text";
inline constexpr std::string_view LogSettingsNoFlag = "Settings: member '{}' is missing or not true or false";
inline constexpr std::string_view LogSettingsServiceOff = "Settings: member '{}' is empty, so its service is off";
inline constexpr std::string_view LogDecodeFailed = "DecodeUtil: {}";

// Messages of the errors the cell types throw.
inline constexpr std::string_view ListIndexOutOfRange = "list index {} is out of range (length {})";
inline constexpr std::string_view ListNegativeLength = "list length {} is negative";
inline constexpr std::string_view StringEnumEmpty = "StringEnum needs a text that is not empty (parameter 'value')";

// The queries: exception messages, log texts (fmt formats) and the texts cells are compared with.
inline constexpr std::string_view QueryTableNotLoaded = "ConfigManger: the {} table was never loaded";
inline constexpr std::string_view QueryEnumCellUnreadable = "{}: '{}' is neither a member's name nor a number";
inline constexpr std::string_view LogMainMsgKindUnreadable = "ConfMainMsg row {}: MsgType {}; the row is never drawn";
inline constexpr std::string_view QueryEmptyTable = "ConfigManger: the {} table has no row to take {} from";
inline constexpr std::string_view QueryBadDate = "ConfigManger: {}-{}-{} is not a date";
inline constexpr std::string_view QueryTwoWayAbilities = "GetAllConfAbility: the two-way duty has no abilities of its own";
inline constexpr std::string_view QueryUnknownDuty = "GetAllConfAbility: {} is not a role's duty";
inline constexpr std::string_view QueryUnknownPositionCode = "ConfMyAbility: '{}' is not a position code";
inline constexpr std::string_view LogMiPBTeamRepeated = "ConfMiPB2MPB: {} is listed again; its first parent club is kept";
inline constexpr std::string_view LogNoHpCost = "ConfScheduleStage: no energy cost for competition {} stage {}; the game costs 0";
inline constexpr std::string_view LogScheduleOnFirstDay =
    "ConfSchedule row {}, column DaySinceStart: day {} of competition {} stage {} is not after the competition's "
    "first day";
inline constexpr std::string_view LogScheduleDayTaken =
    "ConfSchedule row {}, column DaySinceStart: competition {} stage {} plays row {} on day {} already";
inline constexpr std::string_view LogPlayoffRoundOutOfOrder =
    "ConfSchedule row {}, column Round: playoff round {} of competition {} comes where round {} is due";
inline constexpr std::string_view LogPlayoffDayOutOfOrder =
    "ConfSchedule row {}, column DaySinceStart: playoff round {} of competition {} is on day {}, not after round "
    "{}'s day {}";
inline constexpr std::string_view LogNoMatchCD = "ConfMatchCD: no season cool-down for age {}";
inline constexpr std::string_view LogTeamWithoutCountry = "ConfCountryTeam2Country: {} has no country; US is used";
inline constexpr std::string_view LogUnknownRadarRole = "UIDataManager: the account lists no role {}; the radar shows ones";
inline constexpr std::string_view ExtensionNoRow = "{}: {} {} has no {} row";

// The comparison keywords of ConfMainMsg CompareType, in the order they are tried.
inline constexpr std::string_view CompareAtLeast = "GE";
inline constexpr std::string_view CompareGreater = "GT";
inline constexpr std::string_view CompareAtMost = "LE";
inline constexpr std::string_view CompareLess = "LT";
inline constexpr std::string_view CompareEqual = "EQ";
inline constexpr std::string_view CompareAlways = "ALWAYS";

// The position codes of configuration cells (ConfMyAbility Pos, letter case ignored) and the
// position each stands for.
struct PositionCode {
    std::string_view code;
    Sim::Position position;
};
inline constexpr PositionCode PositionCodes[] = {
    {"C", Sim::Position::C},   {"1B", Sim::Position::_1B}, {"2B", Sim::Position::_2B}, {"SS", Sim::Position::SS},
    {"3B", Sim::Position::_3B}, {"LF", Sim::Position::LF},  {"CF", Sim::Position::CF},  {"RF", Sim::Position::RF},
    {"P", Sim::Position::P},   {"DH", Sim::Position::DH},  {"SP", Sim::Position::SP},  {"RP", Sim::Position::RP}};

}  // namespace Pellagon::ConfigTexts
