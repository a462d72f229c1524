// The "code" of every answer: one table for the game and the dev server, so that a refusal means the same to both.
#pragma once

namespace drel {

enum ServerCode : int {
    kCodeSuccess = 1000,

    // A refusal whose "errorMsg" is shown; to a boss's fight it also means that the boss is dead.
    kCodeRefused = 1001,

    // Too little food: a fight's screen offers to buy food.
    kCodeTooLittleFood = 1002,

    // The boss is dead.
    kCodeBossDead = 1003,

    // Too little gold, and too little silver, merit, items or fragments: only the "errorMsg".
    kCodeTooLittleGold = 1004,
    kCodeCannotPay = 1005,

    // The bag of generals or of equipment is full. After a fight the prompt offers room; after a draw or a purchase
    // the "errorMsg" is shown.
    kCodeRoleBagFull = 1006,
    kCodeEquipBagFull = 1007,

    // The account is in use on another device: the game restarts to the login.
    kCodeDeviceConflict = 2001,

    // What the dev server answers to a request that it can't read, an action that it doesn't know and its own fault.
    kCodeBadRequest = 4000,
    kCodeUnknownAction = 4004,
    kCodeServerFault = 5000,

    // This client is too old: "url" tells where a new one is.
    kCodeClientVersion = 4100,
};

}  // namespace drel
