#pragma once
// List files: a text read whole into lines and written whole from them. On reading CR, LF and
// CR LF each end a line, a final line break makes no extra line, and a NUL byte ends the text.
// On writing every line is followed by CR LF. Paths are program paths (see paths.h).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"

namespace base {

using Lines = std::vector<std::string>;

/// The lines of a text by the reading rule above. (text_buffer.h reads without a string per line.)
Lines splitLines(std::string_view bytes);

/// The lines of the file; throws cannotOpenFile(programPath) when it cannot be opened or read.
Lines readListFile(std::string_view programPath);

/// Replaces the file by the lines, each followed by CR LF, atomically: the text goes to a
/// temporary file (".NAME.XXXXXX") in the same folder, is flushed to disk and renamed over the
/// old file, and the folder is synced, so a reader sees the old content or the new, never half,
/// and the new content survives a crash once the call returns. A symbolic link is written
/// through, the link staying, only to a file of the user's own: the file it finally names (after
/// any chain of links) must bear the link's name, letter case aside, be a regular file and
/// belong to this user; any other link (another name, a folder or device, a dangling link,
/// someone else's file) is refused with cannotCreateFile and nothing is written. A file that is
/// no regular file (a folder, a named pipe) is refused the same way. On any failure the old
/// file is left byte for byte as it was, the temporary file is removed, and
/// cannotCreateFile(programPath) is thrown; also when the file exists but may not be written
/// (no write permission for anyone, or not for this user): a read-only file is frozen. A file
/// that holds a NUL byte is refused with fileHoldsNul(programPath), since reading stopped at
/// that byte and the rewrite would lose everything after it.
void writeListFile(std::string_view programPath, const Lines& lines);

/// The same atomic replacement, with the same checks and errors, for a text already joined
/// (every line followed by CR LF): the bytes are written as they are, in one call.
void writeListText(std::string_view programPath, std::string_view bytes);
/// The same for a text in pieces, written one after the other (a few large pieces of a buffer
/// already in memory, rather than a copy of them joined). `nulFreeVersion`, when given, is the
/// identity of a version of the file the caller read under its lock and found free of NUL bytes:
/// while the file is still that version, the NUL check need not read it again.
void writeListPieces(std::string_view programPath, std::span<const std::string_view> pieces,
                     const FileIdentity* nulFreeVersion = nullptr);

/// writeListFile for a file whose old content is meant to be discarded whole (the exchange file,
/// rewritten as one line at every turn): a NUL byte in it is no reason to refuse the write, since
/// nothing of the old content is kept. When no temporary file can be made beside an existing
/// file, or renamed over it (a folder this user may not write, a file of another user in a
/// sticky folder such as /tmp, a name too long for the temporary one), the file is rewritten in
/// place instead: not atomic, but a writable file is then always answered. Every other check and
/// error stays.
void replaceListFile(std::string_view programPath, const Lines& lines);

/// An exclusive advisory lock across processes for a read-modify-write of one file, held for the
/// object's lifetime; blocks until it is granted. The lock lives on a hidden companion file
/// ("." + name + ".lock" beside the file a link finally names), since the atomic write replaces
/// the file itself. Once granted it removes the file's temporary files: every writer of a shared
/// file holds its lock while its temporary file exists, so those found then were left by a
/// writer that died. A folder where the lock file cannot be made (read-only) still lets the
/// caller go on unlocked, removing nothing: the write that follows then reports the failure.
class FileLock {
 public:
  explicit FileLock(std::string_view programPath);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_ = -1;
};

/// Takes the file's lock for a moment, which removes the temporary files a killed writer left.
/// For start-up, so that files not written in a run are tidied too; never fails.
void removeStaleTemporaryFiles(std::string_view programPath);

}  // namespace base
