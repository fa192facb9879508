// The picker's own controls on its panel (the instruction line of page 0 and
// the labels of the friction page) and the handlers of its picture, its page
// button and its two friction fields.
#include "pages_modeles.h"

#include "editor/Unit2.h"

namespace {

TLabel *etiquette(QWidget *parent, const char *nom, const char *legende, int x, int y)
{
    auto *l = new TLabel(parent, QString::fromUtf8(legende));
    l->setObjectName(QLatin1String(nom));
    l->move(x, y);
    l->hide();
    return l;
}

} // namespace

void TForm2::creer_selecteur()
{
    Label52 = etiquette(Panel5, "Label52",
                        "Cliquer la liaison choisie       ou         ECHAP          pour quitter",
                        10, 360);
    Label52->set_couleur_police(clFuchsia);
    Label1 = etiquette(Panel5, "Label1", " Marche à suivre :", 360, 200);
    {
        TPolice p;
        p.Style = fsUnderline;
        Label1->set_police(p);
    }
    Label46 = etiquette(Panel5, "Label46", "1 : Préciser l'angle de frottement ", 370, 235);
    Label46->set_bulle(QStringLiteral("Compris ente 0° et 45°"));
    Label47 = etiquette(Panel5, "Label47", " ou le coefficient de frottement", 380, 275);
    Label48 = etiquette(Panel5, "Label48",
                        "2 : Cliquer la zone 'grisée' qui correspond à votre action", 370, 320);
    Label48->set_bulle(QStringLiteral("Zone de couleur  jaune pale"));
    Label49 = etiquette(Panel5, "Label49", "°", 615, 225);
    {
        // At the labels' size the sign is a speck of a few pixels: it is
        // drawn larger, a ring high beside the field, so that it reads.
        TPolice p;
        p.Size = 12;
        Label49->set_police(p);
    }
    Label50 = etiquette(Panel5, "Label50", "( 0 < f < 1 )", 630, 275);
    // The degree sign stands right of the angle's field.
    for (TEdit *e : {alpha, coef})
        e->resize(60, e->height());
}

void TForm2::brancher_selecteur()
{
    Image2->OnMouseDown = [this](TBoutonSouris, Qt::KeyboardModifiers, int x, int y) {
        Image2MouseDown(x, y);
    };
    Image2->OnMouseUp = [this](TBoutonSouris, Qt::KeyboardModifiers, int, int) {
        Image2MouseUp();
    };
    Button1->OnClick = [this] { Button1Click(); };
    alpha->OnKeyPress = [this](QChar &k) { alphaKeyPress(k); };
    coef->OnKeyPress = [this](QChar &k) { coefKeyPress(k); };
    brancher_champs_frottement(*this);
}
