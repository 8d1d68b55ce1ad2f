/*
 * Fills in the function tables behind a set of plug-in suites and lists them, with tables and
 * offers defined elsewhere, as the suites the host has to give. The tables hold captureless
 * lambdas that check their arguments and work on the one current host through host(), so a Host
 * must exist before such an entry is called. Where an entry takes injected faults, it does so
 * first, so a forced error leaves the state behind the call alone, apart from what the block
 * entries note. Results go out through pointers, and the return value is an error code.
 */
#include "Suites.h"

#include <cstring>
#include <filesystem>

#include "AIAssert.h"
#include "AIBlockAlloc.h"
#include "AICharacterEncoding.h"
#include "AIFolders.h"
#include "AILimits.h"
#include "AINotifier.h"
#include "AIPlugin.h"
#include "AIPreference.h"
#include "AIRuntime.h"
#include "AIUser.h"
#include "DataFilterSuite.h"
#include "FolderDialogSuite.h"
#include "HomeFolder.h"
#include "RealBezierSuite.h"
#include "PanelSuites.h"
#include "SuiteSupport.h"
#include "TextEncoding.h"
#include "UnitText.h"
#include "suites/DocumentSuites.h"
#include "UserPromptSuites.h"

namespace kxhost {
namespace {

// Both parts of a preference's name must be non-null before they reach the preference store; empty
// strings pass.
bool validKey(const char* prefix, const char* key) { return prefix && key; }

// Entries are matched to the suite's members by position, so their order must follow the suite's
// declaration. Allocating and disposing can be made to fail by an injected fault; asking for a
// size cannot.
const AIBlockAllocSuite kBlockAlloc = {
    [](size_t size, const char* name, void** block) {
      if (AIErr err = host().failures().take("AllocateBlock")) {
        // The caller's pointer is cleared on an injected fault, so that it does not keep a stale
        // block that looks allocated.
        if (block) *block = nullptr;
        return err;
      }
      AIErr err = host().blocks().allocate(size, name, block);
      // A null name is logged as an empty one, because building a std::string from a null pointer
      // is undefined.
      if (!err) host().log("allocated block \"" + std::string(name ? name : "") + "\" of " + std::to_string(size) + " bytes");
      return err;
    },
    [](void* block) {
      if (AIErr err = host().failures().take("DisposeBlock")) {
        // The block is not disposed of here; the refusal is noted with the host's blocks, so that
        // they can tell it from a block nobody tried to free.
        host().blocks().markDisposeRefused(block);
        return err;
      }
      // The lookup comes before the disposal because the log line needs the block's name and size,
      // and the record may not outlast dispose. A block the host does not know is refused without
      // a log line.
      const BlockInfo* info = host().blocks().find(block);
      if (!info) return kBadParameterErr;
      host().log("freed block \"" + info->name + "\" of " + std::to_string(info->size) + " bytes");
      return host().blocks().dispose(block);
    },
    [](void* block, size_t* size) { return host().blocks().size(block, size); },
};

const AINotifierSuite kNotifier = {
    [](SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier) {
      if (AIErr err = host().failures().take("AddNotifier")) return err;
      return host().addNotifier(self, name, type, notifier);
    },
    [](AINotifierHandle handle, ASBoolean active) {
      // The handle is looked up at each call, so one the host does not know is answered with an
      // error instead of being followed.
      Notifier* n = host().notifier(handle);
      if (!n) return kBadParameterErr;
      // Any nonzero ASBoolean counts as active, so 2 switches the notifier on just as 1 does.
      n->active = active != 0;
      return kNoErr;
    },
    [](const char* type, void* data) { return type ? host().postNotification(type, data) : kBadParameterErr; },
};

// These entries take no injected faults. Each first checks that the reference is the host's
// plug-in, and the pointers it uses are checked before anything is read or written.
const AIPluginSuite kPlugin = {
    [](SPPluginRef plugin, char* path, size_t capacity) {
      if (!host().isPlugin(plugin)) return kBadParameterErr;
      // The capacity must include the terminator: a path of 20 bytes needs 21, and with less the
      // buffer is left unwritten and kOutputTooShortErr comes back.
      return copyOut(host().pluginFile().string(), path, capacity);
    },
    [](SPPluginRef plugin, const char** name) {
      // The name handed out points into the host's own string; the caller must not free it.
      if (!host().isPlugin(plugin) || !name) return kBadParameterErr;
      *name = host().pluginName.c_str();
      return kNoErr;
    },
    [](SPPluginRef plugin, const char* name) {
      if (!host().isPlugin(plugin) || !name) return kBadParameterErr;
      // Setting the name can invalidate a pointer that the getter above handed out earlier, so
      // callers should fetch it again.
      host().pluginName = name;
      return kNoErr;
    },
    [](SPPluginRef plugin, int32_t* options) {
      if (!host().isPlugin(plugin) || !options) return kBadParameterErr;
      *options = host().pluginOptions;
      return kNoErr;
    },
    [](SPPluginRef plugin, int32_t options) {
      if (!host().isPlugin(plugin)) return kBadParameterErr;
      host().pluginOptions = options;
      return kNoErr;
    },
};

// Getters and setters come in pairs for integers, reals and points. The getters read the
// preference store directly, while the setters go through Host::putPreference.
const AIPreferenceSuite kPreference = {
    [](const char* prefix, const char* key, int32_t* value) {
      if (AIErr err = host().failures().take("GetIntegerPreference")) return err;
      if (!validKey(prefix, key) || !value) return kBadParameterErr;
      auto v = host().preferences().get<int32_t>(prefix, key);
      // A preference that is not there is an error of its own, and the caller's value is left
      // untouched, so a default placed there beforehand survives.
      if (!v) return kFileNotFoundErr;
      *value = *v;
      return kNoErr;
    },
    [](const char* prefix, const char* key, int32_t value) {
      if (AIErr err = host().failures().take("PutIntegerPreference")) return err;
      if (!validKey(prefix, key)) return kBadParameterErr;
      return host().putPreference(prefix, key, value);
    },
    [](const char* prefix, const char* key, double* value) {
      if (AIErr err = host().failures().take("GetRealPreference")) return err;
      if (!validKey(prefix, key) || !value) return kBadParameterErr;
      // The template argument selects the type asked for, so it must match the type that the
      // paired setter stores.
      auto v = host().preferences().get<double>(prefix, key);
      if (!v) return kFileNotFoundErr;
      *value = *v;
      return kNoErr;
    },
    [](const char* prefix, const char* key, double value) {
      if (AIErr err = host().failures().take("PutRealPreference")) return err;
      if (!validKey(prefix, key)) return kBadParameterErr;
      return host().putPreference(prefix, key, value);
    },
    [](const char* prefix, const char* key, AIPoint* value) {
      if (AIErr err = host().failures().take("GetPointPreference")) return err;
      if (!validKey(prefix, key) || !value) return kBadParameterErr;
      auto v = host().preferences().get<AIPoint>(prefix, key);
      if (!v) return kFileNotFoundErr;
      *value = *v;
      return kNoErr;
    },
    [](const char* prefix, const char* key, const AIPoint* value) {
      if (AIErr err = host().failures().take("PutPointPreference")) return err;
      // The point arrives by pointer, unlike the integer and the real, so it needs a null check
      // before it is dereferenced below.
      if (!validKey(prefix, key) || !value) return kBadParameterErr;
      return host().putPreference(prefix, key, *value);
    },
};

const AIFoldersSuite kFolders = {
    [](int32_t type, ASBoolean create, char* path, size_t capacity) {
      // An empty path stands for a folder type the host has no folder for.
      std::filesystem::path folder = host().folder(type);
      if (folder.empty()) return kBadParameterErr;
      // A true result from privateFoldersMade is the failure case. Without create this entry makes
      // nothing and still answers with the path, so the folder need not exist.
      if (create && privateFoldersMade(folder)) return kFileNotFoundErr;
      return copyOut(folder.string(), path, capacity);
    },
};

const AIRuntimeSuite kRuntime = {
    [](int32_t* major) {
      if (!major) return kBadParameterErr;
      *major = host().appMajorVersion();
      return kNoErr;
    },
    [](const char** name) {
      // The name is a string literal: it lives as long as the program and must not be freed or
      // changed.
      if (!name) return kBadParameterErr;
      *name = "KXHost";
      return kNoErr;
    },
};

// What the user is shown is said by whoever watches the user (kxhost, with
// the script line), so the log does not say it again; it keeps what a
// question was answered.
const AIUserSuite kUser = {
    [](const char* text) {
      // The fault is taken before the user is involved, so an alert that is made to fail is not
      // among those shown.
      if (AIErr err = host().failures().take("ErrorAlert")) return err;
      if (!text) return kBadParameterErr;
      host().user().showError(text);
      return kNoErr;
    },
    [](const char* text) {
      if (AIErr err = host().failures().take("MessageAlert")) return err;
      if (!text) return kBadParameterErr;
      host().user().showMessage(text);
      return kNoErr;
    },
    [](const char* text, ASBoolean* yes) {
      if (AIErr err = host().failures().take("YesNoAlert")) return err;
      // Both pointers are checked before asking, because a question uses up a queued answer, and a
      // bad call must not take the one meant for the next question.
      if (!text || !yes) return kBadParameterErr;
      *yes = host().user().ask(text);
      host().log(std::string("answered ") + (*yes ? "yes" : "no"));
      return kNoErr;
    },
    [](SPPluginRef plugin, AIResourceManagerHandle* manager) {
      if (AIErr err = host().failures().take("CreateCursorResourceMgr")) return err;
      return host().createCursorManager(plugin, manager);
    },
    [](AIResourceManagerHandle manager) {
      if (AIErr err = host().failures().take("DisposeCursorResourceMgr")) return err;
      return host().disposeCursorManager(manager);
    },
    [](double value, int16_t precision, char* text, size_t capacity) {
      if (AIErr err = host().failures().take("NumberToText")) return err;
      std::string out;
      // The text is made in a local string first, so the caller's buffer is written only once the
      // conversion has succeeded and the result is known to fit.
      if (AIErr err = numberToText(value, precision, out)) return err;
      return copyOut(out, text, capacity);
    },
    [](double points, int16_t rulerUnits, int16_t precision, char* text, size_t capacity) {
      if (AIErr err = host().failures().take("LengthToRulerText")) return err;
      std::string out;
      // With inches as the ruler units, 36 points and precision 2 give "0.5 in", which needs a
      // capacity of at least 7.
      if (AIErr err = lengthToRulerText(points, rulerUnits, precision, out)) return err;
      return copyOut(out, text, capacity);
    },
    [](const char* text, int16_t rulerUnits, double* points) {
      if (AIErr err = host().failures().take("RulerTextToLength")) return err;
      if (!text || !points) return kBadParameterErr;
      // On failure rulerTextToLength leaves the caller's length as it was.
      return rulerTextToLength(text, rulerUnits, *points);
    },
    []() {
      if (AIErr err = host().failures().take("AppIdle")) return err;
      // Idling is the moment when pending plug-in group updates are sent, and an error from
      // sending them becomes the result of the call.
      return host().sendPluginGroupUpdates();
    },
};

const AICharacterEncodingSuite kEncoding = {
    [](const void* src, size_t srcLength, int32_t srcEncoding, void* dst, size_t dstCapacity, int32_t dstEncoding,
       size_t* dstLength, ASBoolean errorIfCantMap) {
      if (AIErr err = host().failures().take("ConvertBuffer")) return err;
      // Arguments are not checked here because convertEncoding checks the pointers and encodings
      // itself.
      return convertEncoding(src, srcLength, srcEncoding, dst, dstCapacity, dstEncoding, dstLength, errorIfCantMap);
    },
};

const AILimitsSuite kLimits = {
    [](AIReal* value) {
      if (AIErr err = host().failures().take("GetLargestCoordinate")) return err;
      // The coordinate answered is 16383 * 8 = 131064, whatever document is open.
      if (!value) return kBadParameterErr;
      *value = static_cast<AIReal>(16383.0 * 8);
      return kNoErr;
    },
    [](int32_t* value) {
      if (AIErr err = host().failures().take("GetMaxArtCount")) return err;
      if (!value) return kBadParameterErr;
      // Having no document is not an error here: the limit then comes from default-constructed
      // document settings.
      doc::Document* d = host().document();
      *value = static_cast<int32_t>(d ? d->maxArtCount() : doc::DocumentSettings{}.maxArtCount);
      return kNoErr;
    },
};

// An assertion is only logged: the entry returns kNoErr and the caller carries on. Null text is
// logged as empty and a null file as "?".
const AIAssertionSuite kAssertion = {
    [](const char* text, const char* file, int32_t line) {
      host().log(std::string("assertion: ") + (text ? text : "") + " at " + (file ? file : "?") + ":" +
                 std::to_string(line));
      return kNoErr;
    },
};

}  // namespace

// Every build's suite table asks for versions inside these ranges.
std::vector<Host::SuiteOffer> hostSuiteOffers() {
  // Each offer gives a suite's name, its lowest and highest version and the table. One table
  // serves the whole range, so its layout must suit every version in it. Offers point at the
  // tables without copying them, which is why the tables are constants that last as long as the
  // program.
  return {
      {kAIBlockAllocSuite, 2, 3, &kBlockAlloc},
      {kAINotifierSuite, 4, 6, &kNotifier},
      {kAIPluginSuite, 5, 7, &kPlugin},
      {kAIPreferenceSuite, 3, 4, &kPreference},
      {kAIFoldersSuite, 4, 6, &kFolders},
      {kAIRuntimeSuite, 10, 13, &kRuntime},
      {kAIUserSuite, 8, 12, &kUser},
      {kAICharacterEncodingSuite, 1, 1, &kEncoding},
      {kAILimitsSuite, 2, 2, &kLimits},
      {kAIAssertionSuite, 1, 1, &kAssertion},
      {kAIArtSuite, 16, 19, &kArtSuite},
      {kAIArtConverterSuite, 1, 1, &kArtConverterSuite},
      {kAIArtTagSuite, 4, 5, &kArtTagSuite},
      {kAIBlendStyleSuite, 6, 7, &kBlendStyleSuite},
      {kAICustomColorSuite, 5, 6, &kCustomColorSuite},
      {kAIDictionarySuite, 7, 9, &kDictionarySuite},
      {kAIDocumentSuite, 12, 14, &kDocumentSuite},
      {kAIDocumentViewSuite, 10, 12, &kDocumentViewSuite},
      {kAIGradientSuite, 5, 6, &kGradientSuite},
      {kAIGroupSuite, 5, 6, &kGroupSuite},
      {kAIHitTestSuite, 3, 4, &kHitTestSuite},
      {kAILayerSuite, 14, 16, &kLayerSuite},
      {kAIMatchingArtSuite, 11, 13, &kMatchingArtSuite},
      {kAIPaintStyleSuite, 1009, 1009, &kPaintStyleSuite},
      {kAIPathSuite, 5, 6, &kPathSuite},
      {kAIPathStyleSuite, 9, 11, &kPathStyleSuite},
      {kAIRandomSuite, 1, 2, &kRandomSuite},
      {kAIRealMathSuite, 3, 4, &kRealMathSuite},
      {kAITransformArtSuite, 3, 4, &kTransformArtSuite},
      {kAIUndoSuite, 4, 5, &kUndoSuite},
      {kAIColorConversionSuite, 5, 6, &kColorConversionSuite},
      {kAIExpandSuite, 3, 4, &kExpandSuite},
      {kAISymbolSuite, 1, 2, &kSymbolSuite},
      {kAIBeautifulStrokesSuite, 1, 2, &kBeautifulStrokesSuite},
      {kAISymbolPaletteSuite, 1, 2, &kSymbolPaletteSuite},
      pluginGroupSuiteOffer(),
      menuSuiteOffer(),
      filterSuiteOffer(),
      liveEffectSuiteOffer(),
      toolSuiteOffer(),
      annotatorSuiteOffer(),
      annotatorDrawerSuiteOffer(),
      cursorSuiteOffer(),
      dataFilterSuiteOffer(),
      appContextSuiteOffer(),
      actionManagerSuiteOffer(),
      folderDialogSuiteOffer(),
      textPromptSuiteOffer(),
      urlSuiteOffer(),
      {kAIRealBezierSuite, 3, 4, &kRealBezierSuite},
      {kAIPanelSuite, 5, 7, &kPanelSuite},
      {kAIPanelFlyoutMenuSuite, 3, 4, &kPanelFlyoutMenuSuite},
  };
}

}  // namespace kxhost
