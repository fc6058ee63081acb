// The three question formats read as the platforms write them: titles, escapes,
// comments, true/false, pictures named or embedded; and every question a reader cannot
// take refused at its own line, the others read all the same.
#include "quizlib/question_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quizlib::Fault;
using quizlib::QuestionSet;

// One question as a reader should return it. The correct field counts answers from 0, and picture
// defaults to empty, so a row that leaves it out asserts that no picture was named.
struct Expected {
    int line;
    std::string title;
    std::string text;
    std::vector<std::string> answers;
    int correct;
    std::string picture = "";
};

// Compares by position, so the questions must come back in file order. ASSERT_EQ on the sizes
// leaves this helper, not the calling test, before the loop could index past the shorter list. The
// embedded picture bytes are not compared here; the Moodle test checks them itself.
void expectQuestions(const QuestionSet& set, const std::vector<Expected>& expected) {
    ASSERT_EQ(set.questions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i));
        const quizlib::Question& q = set.questions[i];
        EXPECT_EQ(q.line, expected[i].line);
        EXPECT_EQ(q.title, expected[i].title);
        EXPECT_EQ(q.text, expected[i].text);
        EXPECT_EQ(q.answers, expected[i].answers);
        EXPECT_EQ(q.correct, expected[i].correct);
        EXPECT_EQ(q.pictureName, expected[i].picture);
    }
}

// One refusal as a reader should report it. The detail is always compared, so a row without one
// asserts that the reader gave no detail for that fault.
struct Refused {
    int line;
    Fault fault;
    std::string detail = "";
};

void expectRefusals(const QuestionSet& set, const std::vector<Refused>& expected) {
    ASSERT_EQ(set.refusals.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("refusal " + std::to_string(i));
        EXPECT_EQ(set.refusals[i].line, expected[i].line);
        EXPECT_EQ(set.refusals[i].fault, expected[i].fault);
        EXPECT_EQ(set.refusals[i].detail, expected[i].detail);
    }
}

// The text is passed with no format name: readQuestions gets only the bytes in all three formats,
// so each sample must also be recognisable by its content.
TEST(GiftReader, ReadsTitlesEscapesCommentsAndTrueFalse) {
    const std::string gift =
        "// Контрольная по арифметике\n"
        "$CATEGORY: $course$/Арифметика\n"
        "\n"
        "::Сложение::Сколько будет\n"
        "  2 + 2 \\= ?{\n"
        "  =четыре #верно\n"
        "  ~три\n"
        "  ~пять \\{ или \\} \\~ \\#\n"
        "}\n"
        "\r\n"
        "// picture: river.png\n"
        "Волга впадает в Каспийское море.{T}\n"
        "\n"
        "Москва \\: столица?\\nДа или нет.{FALSE#Подумай}\n"
        "\n"
        "[html]<p>Это <b>кот</b>?</p><img src=\"@@PLUGINFILE@@/my%20cat.png\">{~нет =да}\n\n"
        "Столица России {~Тверь =Москва ~Рязань}.\n"
        "\n"
        "::&lt;b&gt;x::[html]<p>Что больше?</p>{=<p>5 &gt; 3</p> ~<p>3 &gt; 5</p>}\n";
    // Refusals are checked first, so a question that was wrongly turned down shows its line and
    // fault before the question count fails.
    QuestionSet set = quizlib::readQuestions(gift);
    expectRefusals(set, {});
    expectQuestions(
        set, {{4, "Сложение", "Сколько будет 2 + 2 = ?", {"четыре", "три", "пять { или } ~ #"}, 0},
              {12, "", "Волга впадает в Каспийское море.", {"Верно", "Неверно"}, 0, "river.png"},
              {14, "", "Москва : столица?\nДа или нет.", {"Верно", "Неверно"}, 1},
              {16, "", "Это кот?", {"нет", "да"}, 1, "my cat.png"},
              {18, "", "Столица России _____ .", {"Тверь", "Москва", "Рязань"}, 1},
              {20, "<b>x", "Что больше?", {"5 > 3", "3 > 5"}, 0}});
}

// Each block breaks one rule, and blank lines let the reader pick up again at the next block.
TEST(GiftReader, RefusesWhatIsNotOneRightAnswerAtItsLine) {
    const std::string gift =
        "Good one {=a ~b}\n"
        "\n"
        "Short answer {=a =b}\n"
        "\n"
        "Numbers {#3:1}\n"
        "\n"
        "Essay {}\n"
        "\n"
        "Pairs {=a -> 1 =b -> 2 ~c -> 3}\n"
        "\n"
        "Partial {~%50%a ~%50%b ~c}\n"
        "\n"
        "None right {~a ~b}\n"
        "\n"
        "Two right {~%100%a =b ~c}\n"
        "\n"
        "::Open title {=a ~b}\n"
        "\n"
        "No answers here\n"
        "\n"
        "Empty {=да\n"
        "~}\n"
        "\n"
        "First {=a ~b}\n"
        "Second {=c ~d}\n"
        "\n"
        "First {=a ~b}\n"
        "  ::Second:: text\n"
        "\n"
        "Text\n"
        "{=a\n"
        "~b\n";
    QuestionSet set = quizlib::readQuestions(gift);
    expectQuestions(set, {{1, "", "Good one", {"a", "b"}, 0}});
    expectRefusals(set, {{3, Fault::UNSUPPORTED_TYPE, "short answer"},
                         {5, Fault::UNSUPPORTED_TYPE, "numerical"},
                         {7, Fault::UNSUPPORTED_TYPE, "essay"},
                         {9, Fault::UNSUPPORTED_TYPE, "matching"},
                         {11, Fault::PARTIAL_CREDIT},
                         {13, Fault::NO_RIGHT_ANSWER},
                         {15, Fault::SEVERAL_RIGHT_ANSWERS},
                         {17, Fault::UNCLOSED_TITLE},
                         {19, Fault::NO_ANSWERS},
                         {22, Fault::EMPTY_ANSWER},
                         {25, Fault::NO_BLANK_LINE},
                         {28, Fault::NO_BLANK_LINE},
                         {31, Fault::UNCLOSED_ANSWERS}});
}

TEST(AikenReader, ReadsBothAnswerStylesAndRefusesBrokenQuestions) {
    const std::string aiken =
        "Сколько будет 2 + 2?\n"
        "A) три\n"
        "B) четыре\n"
        "ANSWER: B\n"
        "// picture: map.png\n"
        "Где Волга?\n"
        "A. в России\n"
        "B. в Африке\n"
        "C. нигде\n"
        "ANSWER: A\n"
        "\n"
        "Letter too far?\n"
        "A) x\n"
        "B) y\n"
        "ANSWER: C\n"
        "\n"
        "Stray line?\n"
        "A) x\n"
        "something\n"
        "B) y\n"
        "ANSWER: A\n"
        "\n"
        "No answer line?\n"
        "A) x\n"
        "B) y\n"
        "\n"
        "Last good?\n"
        "A) да\n"
        "B) нет\n"
        "ANSWER: B\n";
    QuestionSet set = quizlib::readQuestions(aiken);
    // ANSWER letters become indexes from 0: B gives 1 and A gives 0. The question after three
    // broken ones is still read at its own line, 27, which shows that each refusal stops at its
    // block.
    expectQuestions(set, {{1, "", "Сколько будет 2 + 2?", {"три", "четыре"}, 1},
                          {6, "", "Где Волга?", {"в России", "в Африке", "нигде"}, 0, "map.png"},
                          {27, "", "Last good?", {"да", "нет"}, 1}});
    // The letter C is refused at the ANSWER line, 15, as the question has only A and B. A missing
    // ANSWER line has no line to point at, so that refusal takes the question's first line, 23.
    expectRefusals(
        set,
        {{15, Fault::UNKNOWN_LETTER, "C"}, {19, Fault::STRAY_LINE}, {23, Fault::NO_ANSWER_LINE}});
}

TEST(MoodleXmlReader, ReadsChoicesTrueFalseAndEmbeddedPictures) {
    // "iVBORw0KGgo=" is the PNG signature's first eight bytes.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<quiz>\n"
        "  <question type=\"category\"><category><text>$course$/Физика</text></category>"
        "</question>\n"
        "  <question type=\"multichoice\">\n"
        "    <name><text>Свет</text></name>\n"
        "    <questiontext format=\"html\"><text><![CDATA[<p>Что &laquo;быстрее&raquo;?<br>"
        "Выберите.</p><img src=\"@@PLUGINFILE@@/sky.png\" alt=\"\">]]></text>\n"
        "      <file name=\"sky.png\" path=\"/\" encoding=\"base64\">iVBORw0KGgo=</file>\n"
        "    </questiontext>\n"
        "    <single>true</single>\n"
        "    <answer fraction=\"0\" format=\"html\"><text><![CDATA[<p>звук</p>]]></text>"
        "<feedback><text>нет</text></feedback></answer>\n"
        "    <answer fraction=\"100\" format=\"html\"><text>свет</text></answer>\n"
        "  </question>\n"
        "  <question type=\"truefalse\">\n"
        "    <name><text>Земля</text></name>\n"
        "    <questiontext format=\"moodle_auto_format\"><text>Земля плоская.</text>"
        "</questiontext>\n"
        "    <answer fraction=\"0\"><text>true</text></answer>\n"
        "    <answer fraction=\"100\"><text>false</text></answer>\n"
        "  </question>\n"
        "  <question type=\"essay\"><questiontext><text>Напишите.</text></questiontext>"
        "</question>\n"
        "  <question type=\"multichoice\">\n"
        "    <questiontext><text>Два?</text></questiontext><single>false</single>\n"
        "  </question>\n"
        "  <question type=\"multichoice\">\n"
        "    <questiontext><text>Половина</text></questiontext>\n"
        "    <answer fraction=\"50\"><text>a</text></answer>"
        "<answer fraction=\"50\"><text>b</text></answer>\n"
        "  </question>\n"
        "</quiz>\n";
    QuestionSet set = quizlib::readQuestions(xml);
    expectQuestions(
        set,
        {{4, "Свет", "Что «быстрее»?\nВыберите.", {"звук", "свет"}, 1, "sky.png"},
         {13, "", "Земля плоская.", {"Верно", "Неверно"}, 1}});  // the name only repeats the text
    // Checks that base64 was decoded to raw bytes. The literal holds no zero byte, so comparing
    // with a C string covers all eight.
    EXPECT_EQ(set.questions[0].pictureBytes, "\x89PNG\r\n\x1A\n");
    // The category element gives neither a question nor a refusal. A multichoice with single set
    // to false is refused for its type, although it has no answers at all, and two answers of 50
    // are refused as partial credit.
    expectRefusals(set, {{19, Fault::UNSUPPORTED_TYPE, "essay"},
                         {20, Fault::UNSUPPORTED_TYPE, "multichoice"},
                         {23, Fault::PARTIAL_CREDIT}});
}

TEST(QuestionReader, RefusesWhatIsNotUtf8OrNotXmlAtItsLine) {
    expectRefusals(quizlib::readQuestions("Q {=a ~b}\n\nQ2 {=\xFF ~b}\n"), {{3, Fault::NOT_UTF8}});
    QuestionSet broken = quizlib::readQuestions("<?xml version=\"1.0\"?>\n<quiz>\n<question>\n");
    ASSERT_EQ(broken.refusals.size(), 1u);
    EXPECT_EQ(broken.refusals[0].fault, Fault::NOT_XML);
    EXPECT_EQ(broken.refusals[0].line, 4);
    // Well-formed XML with another root is refused too, at the root's line and with the expected
    // element as the detail.
    expectRefusals(quizlib::readQuestions("<?xml version=\"1.0\"?>\n<html/>\n"),
                   {{2, Fault::NOT_XML, "<quiz>"}});
}

}  // namespace
