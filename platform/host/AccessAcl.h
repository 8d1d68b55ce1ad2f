// A folder's POSIX access ACL, read from its attribute in the kernel's own
// form, so that no library is needed. With named users or groups the mode's
// group bits are the ACL's mask, and whoever the ACL names may write where the
// mask grants write: the mode alone no longer says who.
#pragma once
#include <optional>

namespace kxhost {

// Whether what fd gives (a descriptor of any kind, O_PATH included) carries
// an extended access ACL: named users or groups, or a mask. False where it
// has none, or the file system keeps none; no answer where the system cannot
// say (the attribute unreadable, or in a form not known here).
std::optional<bool> extendedAccessAcl(int fd);

}  // namespace kxhost
