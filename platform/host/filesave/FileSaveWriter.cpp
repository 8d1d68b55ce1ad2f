#include "FileSaveWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include "FileSaveAnswers.h"
#include "FileSaveDisk.h"

namespace kxhost::filesave {

SaveAnswer written(int fd, const std::function<void(TextOut&)>& write, const SaveOptions& options, Deadline end) {
  int error = 0;
  off_t offset = 0;
  const bool startsTheDisk = durable(options);
  TextOut out(
      [fd, &error, &offset, startsTheDisk, end](std::string_view chunk) {
        if ((error = writtenAll(fd, chunk.data(), chunk.size(), end))) return false;
        // The disk starts on each chunk as it is written, so that the flush at
        // the end has little left to wait for; where it cannot, the flush does
        // it all and answers any failure.
        if (startsTheDisk) ::sync_file_range(fd, offset, off_t(chunk.size()), SYNC_FILE_RANGE_WRITE);
        offset += off_t(chunk.size());
        return true;
      },
      options.maxBytes);
  write(out);
  if (out.finish()) return {};
  if (!out.refusal().empty()) return {kIOErr, out.refusal()};
  if (error) return failed(error);
  return {kIOErr, std::string(options.tooLarge) + " (it reached " + std::to_string(out.bytesPastBound()) +
                      " bytes, past the bound of " + std::to_string(options.maxBytes) + ")"};
}

}  // namespace kxhost::filesave
