#pragma once
// BramblerunPackagePicture: the quest's templates mark an Image with the name
// of its picture in the event's resources package (the UI kit's
// PackagePicture under the type name "BramblerunPackagePicture"); whoever
// loads the template from that package dresses it.

#include "sdk/ui/templates/package_picture.h"

namespace Quillfern::Events::Bramblerun {

using BramblerunPackagePicture = UI::PackagePicture;

}  // namespace Quillfern::Events::Bramblerun
