#pragma once

namespace Tessaro {

// The kinds of the program's message dialog (MessageDialogRequest::kind).
// The kind fixes the title, the buttons and the answer of each button;
// answers are 0 for the accepting button, 1 for "No", 2 for "Cancel" or
// "Close", 3 for "Overwrite" and 4 for "Save As". Kinds are stored and passed
// as int, so the enumeration is a plain one.
enum MessageDialogKind : int {
    MessageInformation = 0, // "Information", OK (answer 0)
    MessageInformationWithCheckBox = 1, // as 0, with "Don't Show Again"
    MessageWarningWithReport = 2, // "Warning", OK and "REPORT"
    MessageYesNo = 3, // edition title, Yes 0 / No 1
    MessageYesNoCancel = 4, // edition title, Yes 0 / No 1 / Cancel 2
    MessageYesNoWithCheckBox = 5, // as 3, with "Don't Show Again"
    MessageReserved6 = 6, // no buttons of its own: shown as MessageInformation
    MessageOverwriteSaveAsNoCancel = 7, // Overwrite 3 / Save As 4 / No 1 / Cancel 2
    MessageSaveAsNoCancel = 8, // Save As 4 / No 1 / Cancel 2
    MessageErrorReport = 9, // error report, OK 0 / Cancel 2
    MessageFatalErrorReport = 10, // fatal error report, "Report and Quit" 0 / Cancel 2
    MessageOpenPalette = 11, // "Open Palette", New 0 / Add 1 / Cancel 2
    MessageCopyToCustomPalette = 12, // "Copy to Custom Palette", New 0 / Add 1 / Cancel 2
    MessageResetCustomPalette = 13, // "Reset Custom Palette", Reset 0 / Cancel 2
    MessageWarningOkCancel = 14, // "Warning", OK 0 / Cancel 2
    MessageWarningOkCancelWithCheckBox = 15, // as 14, with "Don't Show Again"
    MessageWarningProceedCancel = 16, // "Warning", Proceed 0 / Cancel 2
    MessageYesNoKind17 = 17, // as 3
    MessageReserved18 = 18, // no buttons of its own: shown as MessageInformation
    MessageReserved19 = 19, // no buttons of its own: shown as MessageInformation
    MessageReserved20 = 20, // no buttons of its own: shown as MessageInformation
    MessageReserved21 = 21, // no buttons of its own: shown as MessageInformation
    MessageReserved22 = 22, // no buttons of its own: shown as MessageInformation
    MessageReserved23 = 23, // no buttons of its own: shown as MessageInformation
    MessageReserved24 = 24, // no buttons of its own: shown as MessageInformation
    MessageInformationWithLinks = 25, // as 0, opening links
    MessageInformationWithLinksAndCheckBox = 26, // as 25, with "Don't Show Again"
    MessageContactUs = 27, // "Information", "Contact Us" 0 / Close 2
    MessageErrorWithLinks = 28, // "Error", OK, opening links
    MessageErrorWithLinksKind29 = 29, // as 28
    MessageHtmlErrorReport = 30, // error report in HTML, opening links
    MessageOpenFolder = 31, // "Information", "Open the Folder" 0 / Close 2
    MessageOverwriteSaveAsNo = 32, // Overwrite 3 / Save As 4 / No 1
    MessageHtmlInformation = 33, // HTML information, opening links
    MessageExportTechPack = 34, // "Export Tech Pack (JSON)", Yes 0 / No 1
    MessageWarningStopCancel = 35, // "Warning", Stop 0 / Cancel 2
    MessageDialogKindCount = 36
};

} // namespace Tessaro
