#pragma once

// What nearly every screen needs. docs/core.md says where the rest is.

#include "core/audio/AudioManger.h"
#include "core/base/EventManager.h"
#include "core/base/GameConfig.h"
#include "core/base/Global.h"
#include "core/popup/BaseUI.h"
#include "core/save/SaveManager.h"
#include "core/widgets/Utils.h"
#include "engine/Engine.h"
