#!/usr/bin/python3
"""The rules that sort texts into kinds, tried on a small form and source.

    test_textkinds.py [--lupdate PATH]
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import textkinds  # noqa: E402

LUPDATE = "lupdate"

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>sample</class>
 <widget class="QDialog" name="sample">
  <property name="windowTitle"><string>Sample Title</string></property>
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="QLabel" name="lbl_name">
     <property name="toolTip"><string>The name tip</string></property>
     <property name="text"><string>Name</string></property>
    </widget>
   </item>
   <item>
    <widget class="QPushButton" name="btn_go"><property name="text"><string>Go</string></property></widget>
   </item>
   <item>
    <widget class="QCheckBox" name="bool_fast"><property name="text"><string>Fast</string></property></widget>
   </item>
   <item>
    <widget class="QComboBox" name="cmb_unit">
     <item><property name="text"><string>Millimetre</string></property></item>
    </widget>
   </item>
   <item>
    <widget class="QGroupBox" name="frm_axes"><property name="title"><string>Axes</string></property></widget>
   </item>
   <item>
    <widget class="QLabel" name="lbl_fixed"><property name="text"><string notr="true">Fixed</string></property></widget>
   </item>
  </layout>
 </widget>
 <action name="actionRun"><property name="text"><string>Run Now</string></property></action>
</ui>
"""

SOURCE = r"""#include <QObject>
class sample : public QObject
{
    Q_OBJECT
    void f();
};
void sample::f()
{
    custombox::showcustombox(tr("Discard the design?"), QString(), tr("Keep"), tr("Discard"), 0, nullptr);
    custombox::showcustombox(message, tr("Understood"), QString(), QString(), 0, nullptr);
    btn_x->setToolTip(tr("Starts the job"));
    lbl_state->setText(tr("Ready"));
    cmb_speed->addItem(tr("Slow"));
    tell(tr("The file was saved."));
    tell(tr("The file was saved. Close it now."));
    tell(tr("Axis X fault: the head cannot move."));
    tell(tr("The device is locked to another computer."));
    tell(tr("Marking in Progress. Wait..."));
}
"""


class TextKinds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(cls.folder.name, "forms"))
        os.makedirs(os.path.join(cls.folder.name, "app"))
        with open(os.path.join(cls.folder.name, "forms", "sample.ui"), "w") as f:
            f.write(FORM)
        with open(os.path.join(cls.folder.name, "app", "sample.cpp"), "w") as f:
            f.write(SOURCE)
        cls.texts = {source: entry for (_, source, _), entry in textkinds.collect(cls.folder.name, LUPDATE).items()}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def kinds(self, source):
        self.assertIn(source, self.texts)
        return self.texts[source]["kinds"]

    def test_form_texts_by_class_and_property(self):
        expected = {"Sample Title": "caption", "Name": "label", "The name tip": "tooltip", "Go": "button",
                    "Fast": "option", "Millimetre": "listitem", "Axes": "label", "Run Now": "menu"}
        for source, kind in expected.items():
            self.assertEqual(self.kinds(source), {kind}, source)
        self.assertNotIn("Fixed", self.texts)

    def test_code_texts_by_call(self):
        expected = {"Discard the design?": "sentence", "Keep": "button", "Discard": "button",
                    "Understood": "button", "Starts the job": "tooltip", "Ready": "label", "Slow": "listitem",
                    "The file was saved.": "sentence", "The file was saved. Close it now.": "message"}
        for source, kind in expected.items():
            self.assertEqual(self.kinds(source), {kind}, source)

    def test_safety_messages_only_in_tier_a(self):
        rules = textkinds.load_rules()
        for source in ("Axis X fault: the head cannot move.", "The device is locked to another computer.",
                       "Marking in Progress. Wait..."):
            entry = self.texts[source]
            self.assertTrue(entry["safety"], source)
            self.assertTrue(textkinds.covered(entry, rules["tiers"]["A"]), source)
            self.assertFalse(textkinds.covered(entry, rules["tiers"]["B"]), source)
            self.assertFalse(textkinds.covered(entry, rules["tiers"]["C"]), source)
        self.assertFalse(self.texts["The file was saved."]["safety"])
        self.assertFalse(self.texts["Run Now"]["safety"])

    def test_tiers_cover_their_kinds(self):
        rules = textkinds.load_rules()
        tip = self.texts["Starts the job"]
        self.assertTrue(textkinds.covered(tip, rules["tiers"]["B"]))
        self.assertFalse(textkinds.covered(tip, rules["tiers"]["C"]))
        long_message = self.texts["The file was saved. Close it now."]
        self.assertFalse(textkinds.covered(long_message, rules["tiers"]["B"]))
        self.assertTrue(textkinds.covered(self.texts["Go"], rules["tiers"]["C"]))


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--lupdate":
        LUPDATE = sys.argv[2]
        del sys.argv[1:3]
    unittest.main()
