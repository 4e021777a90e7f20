// The fixture of the address list's selection and export tests: the list
// loaded as the start does, its grid, the row of a last name, a click into
// the mark column and a menu entry triggered.
#pragma once

#include "tests/address/detailtest.h"

#include "address/list/frmsuchen.h"
#include "address/list/listenfilter.h"

namespace adresstest {

class ListenTest : public DetailTest {
protected:
    vovizu::frmSuchen *laden()
    {
        if (!vovizu::objPfade)
            vovizu::objPfade = std::make_unique<vovizu::clsPfade>();
        vovizu::AktuelleAdressID = 0;
        vovizu::FilterVorher = {};
        vovizu::frmSuchen::Öffnen();
        QApplication::processEvents();
        vovizu::frmSuchen *l = vovizu::frmSuchen::Instanz();
        EXPECT_NE(l, nullptr);
        return l;
    }
    static plat::FlexGrid &gitter(vovizu::frmSuchen *l) { return l->MSFlexSuchen(); }
    // The row whose last name is `name`.
    static int zeile(vovizu::frmSuchen *l, const QString &name)
    {
        for (int r = 2; r < gitter(l).Rows(); ++r)
            if (gitter(l).TextMatrix(r, 6) == name)
                return r;
        ADD_FAILURE() << "no row " << name.toStdString();
        return -1;
    }
    // A click into the mark column of the row of `name`.
    static void umschalten(vovizu::frmSuchen *l, const QString &name)
    {
        gitter(l).setRow(zeile(l, name));
        gitter(l).setCol(1);
        l->KlickÜbergehen = false;
        l->MarkierungUmschalten();
    }
    // Triggers an entry of the menu bar or the context menu.
    static void menü(vovizu::frmSuchen *l, const char *name)
    {
        QAction *a = plat::findMenuEntry(static_cast<QWidget *>(l->menuBar()), QString::fromUtf8(name));
        if (!a)
            a = plat::findMenuEntry(static_cast<QWidget *>(l->Kontextmenü()), QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
};

} // namespace adresstest
