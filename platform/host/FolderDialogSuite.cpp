/*
 * Hands the plug-in a folder chooser as a C table of one function, which puts the question to the
 * current host's scripted user.
 */
#include "FolderDialogSuite.h"

#include <cstring>

#include "AIFolderDialog.h"

namespace kxhost {
namespace {

const AIFolderDialogSuite kFolderDialog = {
    [](const char* title, const char* startFolder, char* chosen, size_t capacity) {
      Host& host = *Host::current();
      if (AIErr err = host.failures().take("ChooseFolder")) return err;
      if (!title || !chosen || capacity == 0) return kBadParameterErr;
      std::optional<std::string> folder = host.user().chooseFolder(title, startFolder ? startFolder : "");
      host.log(std::string("folder choice: ") + title + " -> " + (folder ? *folder : "cancelled"));
      if (!folder) return kCanceledErr;
      // "/art/" becomes "/art", while the root "/" stays whole.
      if (folder->size() > 1 && folder->back() == '/') folder->pop_back();
      // The terminating zero needs room too: a folder of 10 characters takes a capacity of 11.
      if (folder->size() + 1 > capacity) return kOutputTooShortErr;
      std::memcpy(chosen, folder->c_str(), folder->size() + 1);
      return kNoErr;
    },
};

}  // namespace

Host::SuiteOffer folderDialogSuiteOffer() { return {kAIFolderDialogSuite, 2, 3, &kFolderDialog}; }

}  // namespace kxhost
