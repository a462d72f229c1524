// Shows a formation, usually another player's, seat by seat. Nothing in it can be changed.
#pragma once

#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLBaseCamp;
class SeatTable;
class SeatView;
class Server;
class ServerCall;

class LLCheckCampAlert : public LLAlertLayerNew {
public:
    // Null for a null formation. Its pictures decode on the workers while it is built, which waits only for those
    // that it comes to first.
    static LLCheckCampAlert* createWithCamp(LLBaseCamp* camp, int seat = 0);

    LLCheckCampAlert(LLBaseCamp& camp, int seat);

    // Starts decoding what the dialog shows of any formation, before one is known, and of that one at that seat.
    static void prepareFrame();
    static void preparePictures(const LLBaseCamp& camp, int seat);

private:
    void addSeatTable();
    void addSeatView();
    void seatOnTouched(int seat);
    void reload();

    RefPtr<LLBaseCamp> camp_;
    int selectedSeat_;
    RefPtr<SeatTable> table_;
    RefPtr<SeatView> seatView_;
};

// Asks for that player's formation and shows it. The call can be added to: `.failureText(...)`.
ServerCall showFormationOf(Server& server, int roleId);

}  // namespace drel
