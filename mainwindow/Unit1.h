// The main window (placeholder until the main window is built).
#pragma once

#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    void page_accueil();
    // Opening the action editor: empty for a new action, or on action_choisie.
    void Ajouter1Click();
    void editer_action();

private:
    void placer_editeur();
};

extern TForm1 *Form1;
