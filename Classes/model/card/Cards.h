// The whole card family and its factory, for code that handles cards of several kinds.
#pragma once

#include "model/card/LLCardDataFactory.h"
#include "model/card/LLEquipCardData.h"
#include "model/card/LLGiftCardData.h"
#include "model/card/LLItemCardData.h"
#include "model/card/LLPieceCardData.h"
#include "model/card/LLRandCardData.h"
#include "model/card/LLRoleCardData.h"
#include "model/card/LLSkillCardData.h"
