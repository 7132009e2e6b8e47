#include "store/LogFile.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "store/DataFiles.h"

bool LogFile::Open(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    // Written whole per line, so a crash keeps everything logged before it. A line the disk does not take
    // is lost: the log has nowhere to say so.
    Log::SetFileWriter([path](std::string_view line) {
        std::string error;
        DataFiles::AppendLine(path, line, error);
    });
    return true;
}

void LogFile::Close() {
    Log::SetFileWriter(nullptr);
}
