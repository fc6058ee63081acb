"""Works out the test and task statistics of a results file on its own, from the
blocks' text, and compares them with the workbook quizres wrote for it.
Usage: item_statistics.py RESULTS.res WORKBOOK.xlsx; exit 0 when every figure
agrees, else 1 with each disagreement on standard error."""
import math
import statistics
import sys
from fractions import Fraction

import openpyxl

GROUP_SHARE = Fraction(27, 100)
PAIR_STUDENTS = 10


def blocks(path):
    """Yields (name, mark, correct, tasks, cells) per block; a cell is (task, right)."""
    lines = open(path, "rb").read().decode("cp866").replace("\x1a", "").split("\r\n")
    i = 0
    while i < len(lines):
        if not lines[i].startswith("╔═════╤"):
            i += 1
            continue
        head = lines[i + 1]
        name = head[7:43].rstrip()
        mark = int(head[45])
        stats = head[48:].split("│")[0]
        correct, rest = stats.split(" из ")
        tasks = int(rest.split(" за ")[0])
        cells = []
        j = i + 5
        while not lines[j].startswith("╚"):
            for cell in lines[j].strip("║").split("║"):
                if cell.startswith("..."):
                    continue
                task, answer = cell.split("│")[:2]
                cells.append((int(task), 1 if answer == "Ok" else 0))
            j += 1
        yield name, mark, int(correct), tasks, cells
        i = j + 1


def group_of(name):
    words = name.split()
    if len(words) >= 3 and words[-2].isdigit() and len(words[-1]) == 1:
        return (words[-2] + words[-1]).upper()
    if len(words) >= 2 and words[-1][0].isdigit():
        return words[-1].upper().replace("-", "")
    return ""


def skew(xs):
    n, m, s = len(xs), statistics.mean(xs), statistics.stdev(xs)
    return n / ((n - 1) * (n - 2)) * sum(((x - m) / s) ** 3 for x in xs)


def kurt(xs):
    n, m, s = len(xs), statistics.mean(xs), statistics.stdev(xs)
    return (n * (n + 1) / ((n - 1) * (n - 2) * (n - 3)) * sum(((x - m) / s) ** 4 for x in xs)
            - 3 * (n - 1) ** 2 / ((n - 2) * (n - 3)))


def group_share(ranked, weight):
    """ranked: (rest, right) best first; a tie at the cut counts in proportion."""
    taken, right = Fraction(0), Fraction(0)
    values = []
    for rest, _ in ranked:
        if rest not in values:
            values.append(rest)
    for value in values:
        if taken >= weight:
            break
        tie = [r for v, r in ranked if v == value]
        take = min(Fraction(len(tie)), weight - taken)
        right += Fraction(sum(tie)) * take / len(tie)
        taken += take
    return right / weight


def covariance(xs, ys):
    mx, my = statistics.fmean(xs), statistics.fmean(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / len(xs)


def task_figures(students, task):
    answers = [right for _, _, _, _, cells in students for t, right in cells if t == task]
    put = len(answers)
    out = {"Дано": put, "Верно": sum(answers), "p": sum(answers) / put}
    if put > 1:
        out["Ст. отклонение"] = statistics.stdev(answers)
    obs = []
    for _, _, _, _, cells in students:
        mine = [r for t, r in cells if t == task]
        if mine and len(cells) > 1:
            obs.append((Fraction(sum(r for _, r in cells) - mine[0], len(cells) - 1), mine[0]))
    if len(obs) >= 2:
        ranked = sorted(obs, key=lambda o: -o[0])
        weight = max(Fraction(1), GROUP_SHARE * len(obs))
        out["D"] = float(group_share(ranked, weight) - group_share(ranked[::-1], weight))
        xs, ys = [r for _, r in obs], [float(v) for v, _ in obs]
        if len(set(xs)) > 1 and len(set(ys)) > 1:
            out["r"] = statistics.correlation(xs, ys)
            most = covariance(sorted(xs), sorted(ys))
            if most > 1e-12:
                out["Эффективность различения"] = covariance(xs, ys) / most
    return out


def test_figures(students, tasks):
    correct = [c for _, _, c, _, _ in students]
    share = [c / tasks for c in correct]
    out = {"Учеников": len(students)}
    for what, xs in (("верных", correct), ("доли верных", share)):
        out["Среднее " + what] = statistics.fmean(xs)
        out["Медиана " + what] = statistics.median(xs)
        out["Ст. отклонение " + what] = statistics.stdev(xs)
        out["Асимметрия " + what] = skew(xs)
        out["Эксцесс " + what] = kurt(xs)
    seen = {t for _, _, _, _, cells in students for t, _ in cells}
    if len(seen) <= tasks:
        out["Коэффициент"] = "KR-20"
        pq = 0
        for t in seen:
            p = sum(r for _, _, _, _, cells in students for u, r in cells if u == t) / len(students)
            pq += p * (1 - p)
        reliability = tasks / (tasks - 1) * (1 - pq / statistics.pvariance(correct))
    else:
        out["Коэффициент"] = "стандартизованный"
        phis = []
        for a in sorted(seen):
            for b in sorted(seen):
                if a >= b:
                    continue
                pairs = [(dict(cells)[a], dict(cells)[b]) for _, _, _, _, cells in students
                         if a in dict(cells) and b in dict(cells)]
                if len(pairs) < PAIR_STUDENTS:
                    continue
                xs, ys = [x for x, _ in pairs], [y for _, y in pairs]
                if len(set(xs)) > 1 and len(set(ys)) > 1:
                    phis.append(statistics.correlation(xs, ys))
        mean = statistics.fmean(phis)
        out["Пар задач"] = len(phis)
        out["Средняя корреляция задач"] = mean
        reliability = tasks * mean / (1 + (tasks - 1) * mean)
    out["Надёжность"] = reliability
    out["Учеников в коэффициенте"] = len(students)
    if 0 <= reliability <= 1:
        out["Ошибка измерения, верных"] = statistics.stdev(correct) * math.sqrt(1 - reliability)
    return out


def sheet_rows(book, title):
    rows = list(book[title].iter_rows(values_only=True))
    return [dict(zip(rows[0], row)) for row in rows[1:]]


def main():
    students = list(blocks(sys.argv[1]))
    book = openpyxl.load_workbook(sys.argv[2])
    wrong = []

    def compare(where, expected, got):
        for key, value in expected.items():
            have = got.get(key)
            if isinstance(value, str) or have is None:
                same = have == value
            else:
                same = math.isclose(have, value, rel_tol=1e-9, abs_tol=1e-9)
            if not same:
                wrong.append(f"{where} {key}: worked out {value}, the workbook has {have}")

    tests = sorted({t for _, _, _, t, _ in students})
    test_rows = {row["Задач"]: row for row in sheet_rows(book, "Тест")}
    task_rows = {(row["Задач в тесте"], row["Задача"]): row for row in sheet_rows(book, "Задачи")}
    class_rows = {(row["Задач"], row["Класс"] or ""): row for row in sheet_rows(book, "Классы")}
    if sorted(test_rows) != tests:
        wrong.append(f"tests {tests}, the workbook has {sorted(test_rows)}")
    for tasks in tests:
        mine = [s for s in students if s[3] == tasks]
        compare(f"test of {tasks}", test_figures(mine, tasks), test_rows.get(tasks, {}))
        seen = sorted({t for _, _, _, _, cells in mine for t, _ in cells})
        for task in seen:
            compare(f"test of {tasks}, task {task}", task_figures(mine, task),
                    task_rows.get((tasks, task), {}))
        if len([k for k in task_rows if k[0] == tasks]) != len(seen):
            wrong.append(f"test of {tasks}: {len(seen)} tasks, the workbook has others")
        for group in {group_of(s[0]) for s in mine}:
            members = [s for s in mine if group_of(s[0]) == group]
            compare(f"test of {tasks}, class {group}",
                    {"Учеников": len(members),
                     "Средняя отметка": statistics.fmean(s[1] for s in members),
                     "Средняя доля верных": statistics.fmean(s[2] / tasks for s in members)},
                    class_rows.get((tasks, group), {}))
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
