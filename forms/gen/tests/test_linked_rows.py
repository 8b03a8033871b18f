"""The linked-row updater on small list files: rows of a form's rules follow whether that form has built them."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import linked_rows  # noqa: E402

OWNER = """[A.Fehler]
mvk_A_1
todo mvk_A_2
nubo_c_2::mvk_C_1

[A.Hinweise]
todo mvk_A_3
"""

LISTS = """# comment
[B.Fehler]
todo nubo_a_2::mvk_A_1
nubo_a_2::mvk_A_2
todo nubo_a_2::mvk_C_1
todo nubo_c_2::mvk_C_1
todo mvk_B_1

[B.Hinweise]
todo nubo_a_2::mvk_A_3
nubo_a_2::mvk_A_9
"""

EXPECTED = """# comment
[B.Fehler]
nubo_a_2::mvk_A_1
todo nubo_a_2::mvk_A_2
todo nubo_a_2::mvk_C_1
todo nubo_c_2::mvk_C_1
todo mvk_B_1

[B.Hinweise]
todo nubo_a_2::mvk_A_3
todo nubo_a_2::mvk_A_9
"""


class LinkedRowsTest(unittest.TestCase):
    def test_rows_follow_the_owning_form(self):
        with tempfile.TemporaryDirectory() as tmp:
            owner = os.path.join(tmp, 'A.txt')
            lists = os.path.join(tmp, 'B.txt')
            with open(owner, 'w', encoding='utf-8') as f:
                f.write(OWNER)
            with open(lists, 'w', encoding='utf-8') as f:
                f.write(LISTS)
            # Built at its owner, still to come, a rule the owner only links, and one it does not list.
            self.assertEqual(linked_rows.update(lists, {'nubo_a_2': owner}), 3)
            with open(lists, encoding='utf-8') as f:
                self.assertEqual(f.read(), EXPECTED)
            self.assertEqual(linked_rows.update(lists, {'nubo_a_2': owner}), 0)


if __name__ == '__main__':
    unittest.main()
