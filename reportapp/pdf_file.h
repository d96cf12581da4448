// The PDF file a headless run writes. It is written whole under a scratch name beside the
// target, synced to disk, and only then takes the target's name, so the target holds either
// the PDF it held before or the whole new one, never a part of one. It never takes the place of
// the database file it is printed from, under any name that reaches that file, nor of one of
// the file's companions or any other database file; and it is readable by no one the database
// file is not readable by.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

class QPrinter;

namespace reportapp {

// Why `target` may not take a PDF of `database`, in words that follow "because": it is that
// file, under whatever name, or the name of one of its companions (SQLite's journal,
// write-ahead log and shared memory, which the engine would take for its own), or another
// database file. Empty when it may. A PDF written with --pdf and one saved from the preview are
// both refused by it.
std::string whyNotBesideDatabase(const std::filesystem::path& target,
                                 const std::filesystem::path& database);

// Why the entry under `path` is no plain file ("it is a folder", "it is no plain file"), found
// without opening it; empty when it is a plain file or there is none.
std::string whyNoPlainFile(const std::filesystem::path& path);

// The permission bits a PDF of `database` may have: the database file's reading and writing
// bits; 0600 when it cannot be told.
mode_t pdfModeOf(const std::filesystem::path& database);

// Takes from the file `pdf`, written by another (the preview's print dialog), every permission
// bit a PDF of `database` may not have; false when that failed.
bool narrowToPdfMode(const std::filesystem::path& pdf, const std::filesystem::path& database);

// Paints the PDF of the database file `database` with `draw`, on a printer set to write a PDF
// file, into `target`, with the database file's permission bits (and no more than an older PDF
// there had). Answers what went wrong, in words that follow "cannot write the PDF file
// <target>: ", or an empty text when the PDF is in place. Nothing but the target is left
// changed.
std::string writePdfFile(const std::filesystem::path& target, const std::filesystem::path& database,
                         const std::function<void(QPrinter&)>& draw);

} // namespace reportapp
