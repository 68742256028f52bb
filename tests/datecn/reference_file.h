#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datecn_testing.h"

// The rows of a reference table in tests/datecn/reference: tab-separated
// fields, the "#" comment lines and the header line left out. A file that
// cannot be read gives no rows.
inline std::vector<std::vector<std::string>> ReadReferenceRows(const std::string& fileName)
{
    std::ifstream file(std::string(DATECN_REFERENCE_DIR) + "/" + fileName);
    std::vector<std::vector<std::string>> rows;
    bool headerSeen = false;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        for (std::string field; std::getline(fieldStream, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// A date written as yyyy-mm-dd.
inline TDateTime ReferenceDate(const std::string& text)
{
    return ToDate({std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))});
}
