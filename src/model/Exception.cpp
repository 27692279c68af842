#include "model/Exception.h"
