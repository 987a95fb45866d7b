#pragma once

// The savings-plan window: four inputs on the left, four results on the right.
//
// Data path of a press of "Berechnen !":
//   cmdBerechnen_Click -> clickBookkeeping (this window's own tomato walk and counter)
//     -> the four inputs read by the numeric test -> solveSavings (savings/savingssolver.h), which
//        decides each result's cent exactly (fields/decide.h)
//     -> each result that fits in "0.00", the result fields enabled, told to a screen reader, and a
//        box where a result was too large to show; or one error box and the results emptied.

#include "app/form.h"
#include "fields/amount.h"
#include "percent/tomatowalk.h"

class QTimer;

namespace rechnado {

class AmountField;
class Picture;

class frmSparplan final : public Form {
    Q_OBJECT
public:
    frmSparplan();

    void Clear();
    void cmdBerechnen_Click();
    void cmdNeu_Click();
    void cmdBack_Click();
    void cmdAbout_Click();
    void cmdExit_Click();

    const TomatoWalk &tomato() const { return m_walk; }
    TomatoWalk &tomato() { return m_walk; }
    const QString &lastMessage() const { return meldung; }
    struct Values {
        Amount sparrate, malProJahr, laufzeit, prozent, anlagesumme, endsumme, absGewinn, prozGewinn;
    };
    Values values() const
    {
        return {sparrate, malProJahr, laufzeit, prozent, anlagesumme, endsumme, absGewinn, prozGewinn};
    }

protected:
    const LayoutSpec &layout() const override;
    void bind(const BuiltWindow &built) override;
    void unbind() override;
    void Form_Load() override;

private:
    struct Ui {
        Picture *imgTomate = nullptr;
        AmountField *txtSparrate = nullptr;
        AmountField *txtMalProJahr = nullptr;
        AmountField *txtLaufzeit = nullptr;
        AmountField *txtProzent = nullptr;
        AmountField *txtAnlagesumme = nullptr;
        AmountField *txtEndsumme = nullptr;
        AmountField *txtAbsGewinn = nullptr;
        AmountField *txtProzGewinn = nullptr;
    };

    void errorBox(const QString &text);
    // The four results emptied and disabled, their numbers 0.
    void clearResults();

    Ui ui;

    // Members, kept for the whole run.
    Amount sparrate = 0;
    Amount malProJahr = 0;
    Amount laufzeit = 0;
    Amount prozent = 0;
    Amount anlagesumme = 0;
    Amount endsumme = 0;
    Amount absGewinn = 0;
    Amount prozGewinn = 0;
    TomatoWalk m_walk; // tomatePhase, tomatePos, berechnungen
    QString meldung;
};

} // namespace rechnado
