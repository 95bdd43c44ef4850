#pragma once
// Message catalogues: the files behind LookupMessage and the table of catalogues met so far.
#include <cstdio>
#include <string>

#include "zrmivo/messages.h"

// A message file is read and written in blocks of this many bytes; the first block holds the header.
constexpr std::size_t kMessageFileBlockSize = 256;
// The catalogue table holds at most this many catalogues.
constexpr int kMaxMessageCatalogues = 256;

// Registers catalogue: without a path, with no text (its lookups give the defaults); with a path (UTF-8),
// with the text of that message file restored into a temporary file. Gives the new entry's index, or -1 when
// the table is full or the file cannot be opened, is not a message file of catalogue and language, or no
// temporary file is available (then nothing is registered).
int OpenMessageCatalogue(const wchar_t* catalogue, const char* path, const wchar_t* language);

// The header text of the message files of catalogue in language: "FICHIER de MESSAGES:name:language\n".
std::string MessageFileHeader(const wchar_t* catalogue, const wchar_t* language);

// Restores the message file open for reading on descriptor into out (without its header block).
// Gives 0, or -1 when it is not a message file of catalogue and language or out cannot be written.
int ReadMessageFile(int descriptor, std::FILE* out, const wchar_t* catalogue, const wchar_t* language);

// A new anonymous temporary file open read/write (deleted when closed), or null after telling why on the
// standard error stream.
std::FILE* OpenTemporaryFile();

// The entry point of the loaded message resource library, or null.
ZrMivoMessageFunction LoadedMessageFunction();
