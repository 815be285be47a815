#include "appearance/bindings.h"

namespace appearance {
void RegisterBindings() {}
} // namespace appearance
