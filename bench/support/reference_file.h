// A program folder for benchmarks: a fresh database file whose twenty reference tables hold a
// given number of rows each (texts in a scattered order, so that sorted lists place each new
// entry somewhere inside, as real names do), removed when the folder goes. Start-up, the first
// drawing of the main window and the memory it keeps are all measured over such a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchsupport {

class ReferenceFolder {
public:
    explicit ReferenceFolder(int rowsPerTable);
    ~ReferenceFolder();
    ReferenceFolder(const ReferenceFolder&) = delete;
    ReferenceFolder& operator=(const ReferenceFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path databaseFile() const;
    int rowsPerTable() const { return rows_; }

private:
    std::filesystem::path path_;
    int rows_;
};

// The names of the twenty reference tables that are filled.
std::vector<std::string> referenceTableNames();

} // namespace benchsupport
