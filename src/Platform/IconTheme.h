#pragma once

// The desktop's icon theme for QIcon::fromTheme. Bare X sessions and CI name no theme (or only
// the hicolor base, which has no application or content-type icons); Adwaita, which setup
// installs, stands in there. Platforms without a desktop theme (offscreen) search no icon
// folders at all, so the XDG ones are added. Idempotent; call before the first theme lookup.
namespace IconTheme {
void ensure();
}
