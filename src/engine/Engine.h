#pragma once

// What game code needs of the engine from day to day. Rarer widgets, files and the network have their own headers.

#include "engine/anim/Tween.h"
#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
