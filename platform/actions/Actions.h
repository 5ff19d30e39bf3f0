#pragma once

// Every action of the core, for code that uses several.
#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/actions/ColorActions.h"
#include "platform/actions/CompositeActions.h"
#include "platform/actions/EaseActions.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/MoveActions.h"
#include "platform/actions/ScaleRotateActions.h"
