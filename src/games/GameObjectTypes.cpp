/*
 * Registers each mini-game object type with the object factory under the keyword the data files
 * use for it.
 */
#include "games/GameObjectTypes.h"

#include "games/BodyViewObject.h"
#include "games/PatientObject.h"
#include "games/PlanetObject.h"
#include "games/PlayAreaObject_Bkr.h"
#include "games/PlayAreaObject_Bob.h"
#include "games/PlayAreaObject_Shtr.h"
#include "games/PointSystemObject.h"
#include "games/PuzzleObject.h"
#include "games/QuestionObject.h"
#include "games/StarObject.h"
#include "games/SubgameObject.h"
#include "games/WormholeObject.h"
#include "games/shootingStar.h"
#include "objects/ObjectFactory.h"

namespace oppelby {

void RegisterGameObjectTypes() {
    RegisterObjectType<shootingStar>("shootingStar");
    RegisterObjectType<SubgameObject>("subgame");
    // Two keywords, "doctor" and "patient", share one type, so either makes a PatientObject.
    RegisterObjectType<PatientObject>("doctor");
    RegisterObjectType<PatientObject>("patient");
    RegisterObjectType<PlayAreaObject_Bkr>("playareablinker");
    RegisterObjectType<PlayAreaObject_Bob>("playareabobbler");
    RegisterObjectType<PlayAreaObject_Shtr>("playareashooter");
    RegisterObjectType<BodyViewObject>("bodyview");
    RegisterObjectType<PointSystemObject>("pointsystem");
    RegisterObjectType<PuzzleObject>("puzzle");
    RegisterObjectType<PlanetObject>("planetobject");
    RegisterObjectType<QuestionObject>("questionobject");
    RegisterObjectType<StarObject>("starobject");
    RegisterObjectType<WormholeObject>("wormholeobject");
}

}  // namespace oppelby
