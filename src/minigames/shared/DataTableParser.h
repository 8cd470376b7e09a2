#pragma once

#include <optional>
#include <string>

#include "engine/base/Containers.h"

namespace vireo {

/// Read as `table[column][row]`. Row 0 is the text's last line, so a table written like a board is indexed like one.
/// A cell that its line is too short for holds nothing, which differs from "".
using DataTable = Grid<std::optional<std::string>>;

namespace DataTableParser {

/// The first line fixes the number of columns; there is no quoting. A failure is logged and gives nothing.
std::optional<DataTable> ParseCSV(std::string_view filePath, char separator);

}  // namespace DataTableParser

/// A table with an entry for each cell of a board. What is missing or damaged is logged and reads as empty.
class BoardTable {
public:
    BoardTable(std::string_view path, char separator, int width, int height);

    /// Nothing for "null" and "0".
    std::optional<std::string> TextAt(int row, int col) const;
    int NumberAt(int row, int col) const;

private:
    std::string m_path;
    DataTable m_cells;
};

}  // namespace vireo
