// Bundles by identifier: the nibs (builders in code) and image resources of a
// plug-in, registered by the plug-in while it is loaded.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Image.h"
#include "Nib.h"

namespace appkit {

class Bundle {
 public:
  // The bundle of that identifier, emptied when it exists already.
  static Bundle& registerBundle(const std::string& identifier);
  static void unregisterBundle(const std::string& identifier);
  // Null when no bundle has that identifier.
  static Bundle* withIdentifier(const std::string& identifier);

  const std::string& bundleIdentifier() const { return identifier_; }
  void addNib(std::string name, NibBuild build) { nibs_[std::move(name)] = std::move(build); }
  bool hasNib(std::string_view name) const { return nibs_.find(name) != nibs_.end(); }
  void addImageResource(std::string name, std::string type, Size size);
  // A new image object each time; null when there is no such resource.
  std::shared_ptr<Image> imageForResource(std::string_view name, std::string_view type) const;
  // Builds the nib for owner; throws NibError when there is no nib of that name.
  NibContents loadNib(std::string_view name, Responder& owner) const;

 private:
  explicit Bundle(std::string identifier) : identifier_(std::move(identifier)) {}

  std::string identifier_;
  std::map<std::string, NibBuild, std::less<>> nibs_;
  std::map<std::string, Size, std::less<>> images_;
};

}  // namespace appkit
