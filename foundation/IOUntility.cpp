/*
 * Passes save-file work on to FileUtil; only CreateFile adds a step, making the folder first.
 */
#include "foundation/IOUntility.h"

#include "engine/resources/FileUtil.h"

void IOUntility::CreateFolder(const std::string& path) { FileUtil::CreateFolder(path); }

void IOUntility::CreateFile(const std::string& filePath, const std::string& content) {
    const size_t slash = filePath.rfind('/');
    // "save/a/b.xml" needs the folder "save/a"; a bare name or a file directly under "/" needs
    // none. If the folder cannot be made, nothing is written.
    if (slash != std::string::npos && slash > 0 && !FileUtil::CreateFolder(filePath.substr(0, slash))) return;
    FileUtil::Write(filePath, content);
}

bool IOUntility::isFileExists(const std::string& path) { return FileUtil::Exists(path); }

void IOUntility::DeleteFile(const std::string& fileName) { FileUtil::Delete(fileName); }
