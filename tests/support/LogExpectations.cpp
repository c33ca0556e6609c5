#include "platform/core/Log.h"
