// What a printed list needs of the reservation list window frmSuchen, whose
// menu entries start the lists: the mouse pointer of its list grid
// MSFlexSuchen. The window implements it; tests install a recorder.
#pragma once

namespace stavenor {

class Listenfenster {
public:
    virtual ~Listenfenster() = default;

    // Sets the mouse pointer of the list grid: the hourglass (true) or the
    // normal pointer (false).
    virtual void GitterSanduhr(bool an) = 0;
};

} // namespace stavenor
