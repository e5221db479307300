/*
 * Builds the logic over the adapters of the real controls, then routes row clicks and text edits
 * to its handlers.
 */
#include "load_sequence_window.h"

// m_logic is the last member declared, so all the adapters it is given are already constructed.
LoadSequenceWindow::LoadSequenceWindow(const QString &fileName)
    : m_openDialog(fileName)
    , m_logic(m_library,
              {m_functionsControl, m_categoriesControl, m_functionTextControl, m_descriptionControl,
               m_functionSearchBox, m_categorySearchBox, m_categoryCheckBox, m_firstLettersOption,
               m_openDialog, m_messageBox, m_shell},
              m_busyCursor)
{
    // A load starts with first-letters search chosen and the category box checked.
    m_optSearch1.setChecked(true);
    m_chkCat.setChecked(true);
    QObject::connect(&m_lstCat, &ListBox::rowClicked, &m_client, [this] { m_logic.lstCat_Click(); });
    QObject::connect(&m_lstFunctions, &ListBox::rowClicked, &m_client,
                     [this] { m_logic.lstFunctions_Click(); });
    QObject::connect(&m_txtFuncSearch, &QLineEdit::textChanged, &m_client,
                     [this] { m_logic.txtFuncSearch_Change(); });
    QObject::connect(&m_txtCatSearch, &QLineEdit::textChanged, &m_client,
                     [this] { m_logic.txtCatSearch_Change(); });
    m_client.show();
}
