#include "pictures.h"

namespace bake {

PictureReport BakePictures(const PictureOrder& order) { return {}; }

}  // namespace bake
