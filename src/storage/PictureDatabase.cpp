#include "storage/PictureDatabase.h"
