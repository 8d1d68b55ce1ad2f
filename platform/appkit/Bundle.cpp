/*
 * Keeps one process-wide registry of bundles and makes their images and nibs on request. An image
 * is built from its stored size, a nib by running its stored builder for the given owner.
 * Registering an identifier again replaces the Bundle object, so pointers and references to the
 * old one become invalid, as they do on unregistering.
 */
#include "Bundle.h"

namespace appkit {

namespace {

std::map<std::string, std::unique_ptr<Bundle>>& bundles() {
  // Never destroyed: a plug-in shutting down while statics are torn down at exit
  // still unregisters its bundle.
  static auto* registry = new std::map<std::string, std::unique_ptr<Bundle>>;
  return *registry;
}

// Storing and looking up must share this key: "knob" and "png" give "knob.png".
std::string resourceKey(std::string_view name, std::string_view type) {
  return std::string(name) + "." + std::string(type);
}

}  // namespace

Bundle& Bundle::registerBundle(const std::string& identifier) {
  auto& slot = bundles()[identifier];
  // The constructor is private, so std::make_unique could not call it.
  slot.reset(new Bundle(identifier));
  return *slot;
}

void Bundle::unregisterBundle(const std::string& identifier) { bundles().erase(identifier); }

Bundle* Bundle::withIdentifier(const std::string& identifier) {
  auto it = bundles().find(identifier);
  return it == bundles().end() ? nullptr : it->second.get();
}

void Bundle::addImageResource(std::string name, std::string type, Size size) {
  images_[resourceKey(name, type)] = size;
}

std::shared_ptr<Image> Bundle::imageForResource(std::string_view name, std::string_view type) const {
  auto it = images_.find(resourceKey(name, type));
  return it == images_.end() ? nullptr : std::make_shared<Image>(std::string(name), it->second);
}

NibContents Bundle::loadNib(std::string_view name, Responder& owner) const {
  auto it = nibs_.find(name);
  if (it == nibs_.end()) throw NibError("no nib \"" + std::string(name) + "\" in " + identifier_);
  NibBuilder builder(owner);
  it->second(builder);
  return builder.finish();
}

}  // namespace appkit
