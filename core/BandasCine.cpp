#include "core/BandasCine.h"

namespace umbravox {

void BandasCine::moveInLetterBox() {}  // the bars' movement comes with the staged-scene pieces

}  // namespace umbravox
