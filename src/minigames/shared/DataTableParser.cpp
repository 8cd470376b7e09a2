/*
 * Turns a text file into a grid of optional strings and reads board cells from it. ParseCSV splits
 * the text into lines and ToTable fills the grid upside down, so that row 0 is the bottom of the
 * board. BoardTable accepts a grid only if it is large enough; otherwise its cells stay empty and
 * TextAt and NumberAt answer with nothing and 0.
 */
#include "minigames/shared/DataTableParser.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

DataTable ToTable(const List<std::string>& lines, char separator) {
    DataTable table(Split(lines[0], separator).Count(), lines.Count());
    for (int line = 0; line < lines.Count(); ++line) {
        const List<std::string> fields = Split(lines[line], separator);
        for (int column = 0; column < std::min(table.Width(), fields.Count()); ++column)
            table[column][lines.Count() - 1 - line] = Trim(fields[column]);
    }
    return table;
}

}  // namespace

std::optional<DataTable> DataTableParser::ParseCSV(std::string_view filePath, char separator) {
    try {
        if (!Resources::Exists(filePath)) {
            Log::Error("数据表文件不存在: {}", filePath);
            return {};
        }
        const List<std::string> lines = Split(Resources::ReadText(filePath), '\n');
        if (lines.Count() >= 2) return ToTable(lines, separator);
        Log::Warning("CSV文件数据不足");
    } catch (const std::exception& failure) {
        Log::Error("解析数据表失败: {}", failure.what());
    }
    return {};
}

BoardTable::BoardTable(std::string_view path, char separator, int width, int height) : m_path(path) {
    const std::optional<DataTable> table = DataTableParser::ParseCSV(path, separator);
    // The height has to be greater, not equal, because the header takes the top row: a board of 9
    // rows needs 10 lines, and the header then lies in row 9, outside the board.
    if (table && table->Width() >= width && table->Height() > height) {
        m_cells = *table;
    } else {
        Log::Error("{} does not hold a header and {} lines of {} fields", path, height, width);
    }
}

std::optional<std::string> BoardTable::TextAt(int row, int col) const {
    if (!m_cells.Contains(row, col)) return {};
    // A board's `row` counts from the left, so it picks the table's column, and `col` the table's
    // row.
    const std::optional<std::string>& text = m_cells[row][col];
    return text == "null" || text == "0" ? std::nullopt : text;
}

int BoardTable::NumberAt(int row, int col) const {
    // Nothing, "null" and "0" all become "0" here and pass without a log; only text that does not
    // parse is reported, and it reads as 0 too.
    const std::string text = TextAt(row, col).value_or("0");
    const std::optional<int> number = TryParseInt(text);
    if (!number) Log::Error("{} has \"{}\" for a number at {},{}", m_path, text, row, col);
    return number.value_or(0);
}

}  // namespace vireo
