#pragma once
// Counts the opens of files in a folder as the kernel reports them (inotify),
// so a test sees how often the program really reads a file.

#include <map>
#include <string>

namespace qfdtest {

class FileOpens {
public:
    // Starts counting the opens of every file directly in folder.
    explicit FileOpens(const std::string& folder);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // Opens of the file of that name since counting started (or since reset).
    int of(const std::string& name);
    void reset();

private:
    void collect();
    int fd_ = -1;
    std::map<std::string, int> counts_;
};

} // namespace qfdtest
